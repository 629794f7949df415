#include "platform/headless/HeadlessKeyboardHook.h"

namespace tarvik {

bool HeadlessKeyboardHook::start(WindowId window)
{
    window_ = window;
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
    host_.post(window_, kKeyboardHookMessage, WParam(virtualKey), info);
}

} // namespace tarvik
