#pragma once

#include "core/ColorRef.h"

#include <cstdint>
#include <span>
#include <string>

namespace tarvik {

// The number forms the settings files are written in.

// "%.2X", "%.4X": upper-case hexadecimal, zero-padded to `digits`.
void AppendHex(std::u16string& out, std::uint32_t value, int digits);
// Each byte as AppendHex(out, byte, 2) writes it.
void AppendHexBytes(std::u16string& out, std::span<const std::uint8_t> bytes);
// A colour value as "%.2X%.2X%.2X" of red, green, blue.
void AppendColor(std::u16string& out, ColorRef color);
// "%d" / "%u".
void AppendDecimal(std::u16string& out, std::int64_t value);
[[nodiscard]] std::u16string DecimalText(std::int64_t value);
// "0x%4X": the prefix, then upper-case hexadecimal padded with spaces to four characters.
[[nodiscard]] std::u16string SpacePaddedHex(std::uint16_t value);

} // namespace tarvik
