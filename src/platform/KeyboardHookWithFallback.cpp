/*
 * Picks a key capture at start, global before fallback, and remembers it so Stop reaches only that
 * one.
 */
#include "platform/KeyboardHookWithFallback.h"

namespace tarvik {

bool KeyboardHookWithFallback::Start(WindowId window, KeyboardHookSink& sink)
{
    // A restart first stops the capture chosen earlier.
    Stop();
    if (globalUsable_ && global_.Start(window, sink)) {
        active_ = &global_;
        return true;
    }
    if (fallback_.Start(window, sink)) {
        active_ = &fallback_;
        return true;
    }
    return false;
}

void KeyboardHookWithFallback::Stop()
{
    if (active_ != nullptr)
        active_->Stop();
    active_ = nullptr;
}

} // namespace tarvik
