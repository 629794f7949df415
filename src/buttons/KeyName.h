#pragma once

#include <cstdint>
#include <string_view>

namespace tarvik {

// The text shown for a key code (a Windows virtual-key code, or 0xE0..0xE7 for mouse actions in
// macros): "A", "F5", "Ctrl_L", "Mouse Wheel" ... Codes without a name give "Undefined".
[[nodiscard]] std::u16string_view KeyName(std::uint8_t keyCode);

} // namespace tarvik
