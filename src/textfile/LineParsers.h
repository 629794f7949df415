#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvik {

// The parsing conventions shared by every settings file reader.

// Index of the first '=' in `line`, or -1.
[[nodiscard]] std::ptrdiff_t EqualsPosition(std::u16string_view line);

// Number conversion with the rules of the C library's strtol: leading white space and a sign are
// accepted (and "0x" in base 16), conversion stops at the first character that is not a digit,
// no digits give 0, a value beyond the 64-bit range saturates. Callers truncate the result into
// their field's width, so "-1" read into a byte field gives 0xFF.
[[nodiscard]] std::int64_t ParseInteger(std::u16string_view text, int base);
[[nodiscard]] std::int64_t DecimalValue(std::u16string_view text);
[[nodiscard]] std::int64_t HexValue(std::u16string_view text);

// Base-16 conversion of the `width` characters starting at `position`; the field is cut at the
// line end, so a position at or beyond it gives 0.
[[nodiscard]] std::int64_t HexField(std::u16string_view line, std::size_t position, std::size_t width);

// A run of bytes written as two hexadecimal digits each: byte k is HexField(line, position + 2k, 2)
// truncated to eight bits.
void HexBytes(std::u16string_view line, std::size_t position, std::span<std::uint8_t> bytes);

// Reads the four "name=number;" fields of a macro item location line
// ("...stage=2;stage0Index=3;stage1Index=0;stage2Index=7;"). Returns false when a field's '='
// is missing or is the last character; fields read before the failure are stored in `values`,
// later ones are left as they were. A field without its ';' reads as 0.
[[nodiscard]] bool ParseLocationLine(std::u16string_view line, std::array<std::int32_t, 4>& values);

} // namespace tarvik
