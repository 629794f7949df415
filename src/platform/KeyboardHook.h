#pragma once

#include "platform/WindowHost.h"

#include <cstdint>

namespace tarvik {

// Sees every key press and release on the desktop while started and delivers each to the window as
// kKeyboardHookMessage: wParam the virtual-key code, lParam bit 31 set for a release and bits 0..30 a
// millisecond time stamp.
class KeyboardHook {
public:
    static constexpr std::uint32_t kKeyboardHookMessage = 1025;
    static constexpr LParam kKeyUpFlag = LParam(1) << 31;
    static constexpr LParam kTimeMask = 0x7FFFFFFF;

    virtual ~KeyboardHook() = default;
    [[nodiscard]] virtual bool start(WindowId window) = 0;
    virtual void stop() = 0;
};

} // namespace tarvik
