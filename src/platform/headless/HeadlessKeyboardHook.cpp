#include "platform/headless/HeadlessKeyboardHook.h"

namespace tarvik {

bool HeadlessKeyboardHook::start(WindowId window, KeyboardHookSink& sink)
{
    window_ = window;
    sink_ = &sink;
    return true;
}

void HeadlessKeyboardHook::press(int virtualKey) { deliver(virtualKey, false); }

void HeadlessKeyboardHook::release(int virtualKey) { deliver(virtualKey, true); }

void HeadlessKeyboardHook::deliver(int virtualKey, bool up)
{
    if (window_ == kNoWindow)
        return;
    LParam info = LParam(host_.now()) & kTimeMask;
    if (up)
        info |= kKeyUpFlag;
    PostKey(host_, window_, *sink_, virtualKey, info);
}

} // namespace tarvik
