#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvik {

// Action slots of one macro; every macro and every button's macro copy has exactly this many.
inline constexpr std::size_t kMacroActionSlots = 336;

// Loop settings of a macro that was just created.
inline constexpr std::uint8_t kDefaultMacroLoopType = 2;
inline constexpr std::uint8_t kDefaultMacroLoopNum = 1;

} // namespace tarvik
