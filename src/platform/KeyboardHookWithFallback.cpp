#include "platform/KeyboardHookWithFallback.h"

namespace tarvik {

bool KeyboardHookWithFallback::start(WindowId window, KeyboardHookSink& sink)
{
    stop();
    if (globalUsable_ && global_.start(window, sink)) {
        active_ = &global_;
        return true;
    }
    if (fallback_.start(window, sink)) {
        active_ = &fallback_;
        return true;
    }
    return false;
}

void KeyboardHookWithFallback::stop()
{
    if (active_ != nullptr)
        active_->stop();
    active_ = nullptr;
}

} // namespace tarvik
