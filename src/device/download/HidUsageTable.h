#pragma once

#include <cstdint>

namespace tarvik {

// The HID usage the mouse expects for a macro action code: keyboard-page usages below 0xE0, the
// modifiers 0xE0..0xE7, and 0xF0..0xF7 for the mouse actions. 0 for codes without one.
[[nodiscard]] std::uint8_t HidUsageOf(std::uint8_t actionCode);

// Whether a key the keyboard capture reported can stand as a key in a macro or a key combination:
// the mouse must know its HID usage, and the mouse-action codes 0xE0..0xE7 are never keys.
[[nodiscard]] bool IsCapturableKeyCode(std::uint8_t code);

} // namespace tarvik
