#pragma once

#include "platform/KeyboardHook.h"

namespace tarvik {

// A keyboard hook that tests type into: while started, press() and release() arrive at the sink
// through the window's queue, stamped with the host's clock.
class HeadlessKeyboardHook final : public KeyboardHook {
public:
    explicit HeadlessKeyboardHook(WindowHost& host) : host_(host) {}
    bool start(WindowId window, KeyboardHookSink& sink) override;
    void stop() override { window_ = kNoWindow; }

    bool started() const { return window_ != kNoWindow; }
    void press(int virtualKey);
    void release(int virtualKey);

private:
    void deliver(int virtualKey, bool up);
    WindowHost& host_;
    WindowId window_ = kNoWindow;
    KeyboardHookSink* sink_ = nullptr;
};

} // namespace tarvik
