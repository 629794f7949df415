#pragma once

#include "platform/KeyboardHook.h"

namespace tarvik {

// A keyboard hook that tests type into: while started, press() and release() arrive at the window
// as the hook message, stamped with the host's clock.
class HeadlessKeyboardHook final : public KeyboardHook {
public:
    explicit HeadlessKeyboardHook(WindowHost& host) : host_(host) {}
    bool start(WindowId window) override;
    void stop() override { window_ = kNoWindow; }

    bool started() const { return window_ != kNoWindow; }
    void press(int virtualKey);
    void release(int virtualKey);

private:
    void deliver(int virtualKey, bool up);
    WindowHost& host_;
    WindowId window_ = kNoWindow;
};

} // namespace tarvik
