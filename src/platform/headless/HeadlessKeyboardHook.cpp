/*
 * Start remembers the window and sink. Press and Release build an info word from the host's clock
 * and hand it to PostKey, which reaches the sink only while started.
 */
#include "platform/headless/HeadlessKeyboardHook.h"

namespace tarvik {

bool HeadlessKeyboardHook::Start(WindowId window, KeyboardHookSink& sink)
{
    window_ = window;
    sink_ = &sink;
    return true;
}

void HeadlessKeyboardHook::Press(int virtualKey)
{
    Deliver(virtualKey, false);
}

void HeadlessKeyboardHook::Release(int virtualKey)
{
    Deliver(virtualKey, true);
}

void HeadlessKeyboardHook::Deliver(int virtualKey, bool up)
{
    // Before Start or after Stop, keys are dropped without reaching the sink.
    if (window_ == kNoWindow)
        return;
    LParam info = LParam(host_.Now()) & kTimeMask;
    if (up)
        info |= kKeyUpFlag;
    PostKey(host_, window_, *sink_, virtualKey, info);
}

} // namespace tarvik
