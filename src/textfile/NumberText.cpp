/*
 * Writes numbers in the forms the settings files use: upper-case hexadecimal padded with zeros or
 * spaces, bytes as two digits each, colours as red, green, blue, and decimal. HexDigits fills an
 * eight-character buffer from its end, enough for any 32-bit value, and AppendHex and
 * SpacePaddedHex pad the digits it returns.
 */
#include "NumberText.h"

#include <array>

namespace tarvik {
namespace {

constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";
constexpr std::size_t kMaxHexDigits = 8;

// Upper-case hexadecimal digits of `value` without leading zeros ("0" for zero), written to the
// end of `buffer`.
std::u16string_view HexDigits(std::uint32_t value, std::array<char16_t, kMaxHexDigits>& buffer)
{
    std::size_t start = buffer.size();
    // A do-while so that zero still yields one digit, "0".
    do {
        buffer[--start] = kHexDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    return std::u16string_view(buffer.data() + start, buffer.size() - start);
}

} // namespace

void AppendHex(std::u16string& out, std::uint32_t value, int digits)
{
    std::array<char16_t, kMaxHexDigits> buffer{};
    const std::u16string_view text = HexDigits(value, buffer);
    // `digits` only pads and never cuts: AppendHex(out, 0x1234, 2) writes "1234".
    if (static_cast<int>(text.size()) < digits)
        out.append(static_cast<std::size_t>(digits) - text.size(), u'0');
    out += text;
}

void AppendHexBytes(std::u16string& out, std::span<const std::uint8_t> bytes)
{
    std::size_t at = out.size();
    // Grown once, then filled in place, two characters per byte.
    out.resize(at + bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        out[at++] = kHexDigits[byte >> 4];
        out[at++] = kHexDigits[byte & 0xF];
    }
}

void AppendColor(std::u16string& out, ColorRef color)
{
    AppendHex(out, RedOf(color), 2);
    AppendHex(out, GreenOf(color), 2);
    AppendHex(out, BlueOf(color), 2);
}

void AppendDecimal(std::u16string& out, std::int64_t value)
{
    // The digits and sign from to_string are ASCII, so widening each char keeps the text.
    const std::string text = std::to_string(value);
    out.append(text.begin(), text.end());
}

std::u16string DecimalText(std::int64_t value)
{
    std::u16string out;
    AppendDecimal(out, value);
    return out;
}

std::u16string SpacePaddedHex(std::uint16_t value)
{
    std::array<char16_t, kMaxHexDigits> buffer{};
    const std::u16string_view digits = HexDigits(value, buffer);
    std::u16string out = u"0x";
    // Example: 0xAB gives "0x  AB"; four or more digits get no spaces.
    if (digits.size() < 4)
        out.append(4 - digits.size(), u' ');
    out += digits;
    return out;
}

} // namespace tarvik
