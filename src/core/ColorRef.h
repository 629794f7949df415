#pragma once

#include <cstdint>

namespace tarvik {

// A colour value, as the settings files, the mouse's reports and the drawing code all hold it: red
// in the lowest byte, green next, blue in the third byte and 0 on top.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return ColorRef(r) | ColorRef(g) << 8 | ColorRef(b) << 16;
}
constexpr std::uint8_t RedOf(ColorRef c) { return std::uint8_t(c); }
constexpr std::uint8_t GreenOf(ColorRef c) { return std::uint8_t(c >> 8); }
constexpr std::uint8_t BlueOf(ColorRef c) { return std::uint8_t(c >> 16); }

} // namespace tarvik
