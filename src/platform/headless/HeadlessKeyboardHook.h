#pragma once

#include "platform/KeyboardHook.h"

namespace tarvik {

// A keyboard hook that tests type into: while started, Press() and Release() arrive at the sink
// through the window's queue, stamped with the host's clock.
class HeadlessKeyboardHook final : public KeyboardHook {
public:
    explicit HeadlessKeyboardHook(WindowHost& host) : host_(host) {}
    bool Start(WindowId window, KeyboardHookSink& sink) override;
    void Stop() override { window_ = kNoWindow; }

    bool Started() const { return window_ != kNoWindow; }
    void Press(int virtualKey);
    void Release(int virtualKey);

private:
    void Deliver(int virtualKey, bool up);
    WindowHost& host_;
    WindowId window_ = kNoWindow;
    KeyboardHookSink* sink_ = nullptr;
};

} // namespace tarvik
