#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

// What receives the keys a started keyboard hook sees. Called on the user-interface thread only.
class KeyboardHookSink {
public:
    // One key press or release: the virtual-key code, and `event` with bit 31
    // (KeyboardHook::kKeyUpFlag) set for a release and bits 0..30 (KeyboardHook::kTimeMask) a
    // millisecond time stamp.
    virtual void OnHookKey(int virtualKey, LParam event) = 0;

protected:
    ~KeyboardHookSink() = default;
};

} // namespace tarvik
