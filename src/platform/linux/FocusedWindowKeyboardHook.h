#pragma once

#include "platform/KeyboardHook.h"

#include <cstdint>

namespace tarvik {

// The key capture where no global one works (a Wayland session, an X server without XInput 2):
// the keys typed into the program's own focused window, which the window host feeds in. They go
// through the same X keycode table as the global capture and reach the sink through the started
// window's queue.
class FocusedWindowKeyboardHook final : public KeyboardHook {
public:
    explicit FocusedWindowKeyboardHook(WindowHost& host) : host_(host) {}
    // Always works.
    bool Start(WindowId window, KeyboardHookSink& sink) override;
    void Stop() override { window_ = kNoWindow; }
    bool Started() const { return window_ != kNoWindow; }

    // A key went down or up in one of the program's windows. x11Keycode is the event's native scan
    // code (the evdev code plus 8 on X11 and Wayland alike); 0 for an event made up by software,
    // which then counts as `virtualKey`. Repeats of a held key are dropped, so a held key is one
    // press. timestampMs: the event's time, only the differences of which matter.
    void KeyEvent(int x11Keycode, int virtualKey, bool release, bool autoRepeat, std::uint64_t timestampMs);

private:
    WindowHost& host_;
    WindowId window_ = kNoWindow;
    KeyboardHookSink* sink_ = nullptr;
};

} // namespace tarvik
