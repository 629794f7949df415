#pragma once

#include "platform/KeyboardHook.h"

namespace tarvik {

// The program's key capture: the global one where it works, otherwise the keys of the program's
// own windows. Both capture objects must outlive this one.
class KeyboardHookWithFallback final : public KeyboardHook {
public:
    // globalUsable: false where the global capture starts but cannot see the keys the user types
    // (a Wayland session, whose windows an X connection never sees).
    KeyboardHookWithFallback(KeyboardHook& global, KeyboardHook& fallback, bool globalUsable)
        : global_(global), fallback_(fallback), globalUsable_(globalUsable)
    {
    }
    // Starts the global capture, or the fallback when that fails or is of no use; true when either
    // started.
    bool Start(WindowId window, KeyboardHookSink& sink) override;
    void Stop() override;
    // The capture the last start chose; none after stop.
    const KeyboardHook* Active() const { return active_; }

private:
    KeyboardHook& global_;
    KeyboardHook& fallback_;
    bool globalUsable_;
    KeyboardHook* active_ = nullptr;
};

} // namespace tarvik
