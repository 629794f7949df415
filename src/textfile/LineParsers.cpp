/*
 * Parsing helpers shared by the settings readers, all on UTF-16 views: finding '=', strtol-style
 * integer conversion in bases up to 36, fixed-width hexadecimal fields, runs of two-digit bytes
 * and the four-field location line. ParseInteger holds the number rules, and DecimalValue,
 * HexValue, HexField, HexBytes and ParseLocationLine all reach it. Characters outside ASCII are
 * never digits.
 */
#include "LineParsers.h"

#include <array>
#include <limits>

namespace tarvik {
namespace {

bool IsCSpace(char16_t c)
{
    // The C locale's white space: space, and tab through carriage return (0x09 to 0x0D).
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// What each ASCII character is worth as a digit in bases up to 36; more than any base for the rest.
constexpr std::uint8_t kNotADigit = std::numeric_limits<std::uint8_t>::max();
constexpr std::size_t kAsciiCount = 128;
// Every unlisted character keeps 255, which is at least any base, so a `digit >= base` test stops
// on it.
constexpr std::array<std::uint8_t, kAsciiCount> kDigitValues = [] {
    std::array<std::uint8_t, kAsciiCount> values{};
    values.fill(kNotADigit);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 26; ++i) {
        values['a' + i] = static_cast<std::uint8_t>(10 + i);
        values['A' + i] = static_cast<std::uint8_t>(10 + i);
    }
    return values;
}();

int DigitValue(char16_t c)
{
    return c < kAsciiCount ? kDigitValues[c] : kNotADigit;
}

// Substring of `line` from `start` with `length` characters, cut at the line end; a negative
// length or a start past the end gives an empty text.
std::u16string_view Mid(std::u16string_view line, std::ptrdiff_t start, std::ptrdiff_t length)
{
    // A length past the end is cut by substr; the checks here keep substr from throwing on a bad
    // start.
    if (length <= 0 || start < 0 || static_cast<std::size_t>(start) >= line.size())
        return {};
    return line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

std::ptrdiff_t Find(std::u16string_view line, char16_t c, std::ptrdiff_t from)
{
    const std::size_t at = line.find(c, static_cast<std::size_t>(from));
    return at == std::u16string_view::npos ? -1 : static_cast<std::ptrdiff_t>(at);
}

} // namespace

std::ptrdiff_t EqualsPosition(std::u16string_view line)
{
    return Find(line, u'=', 0);
}

std::int64_t ParseInteger(std::u16string_view text, int base)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // "0x" is a prefix only when a hexadecimal digit follows; otherwise the "0" is the number.
    if (base == 16 && i + 2 < text.size() && text[i] == u'0'
        && (text[i + 1] == u'x' || text[i + 1] == u'X')
        && DigitValue(text[i + 2]) < 16)
        i += 2;

    constexpr std::uint64_t kPositiveLimit = std::numeric_limits<std::int64_t>::max();
    // The negative side is one larger, so "-9223372036854775808" fits exactly.
    const std::uint64_t limit = negative ? kPositiveLimit + 1 : kPositiveLimit;
    std::uint64_t magnitude = 0;
    bool saturated = false;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        // Conversion stops at the first character that is not a digit of this base; "12z" in base
        // 10 gives 12.
        if (digit >= base)
            break;
        // After saturation the remaining digits are still consumed but change nothing.
        if (saturated)
            continue;
        // magnitude * base + digit exceeds limit exactly when magnitude exceeds (limit - digit) /
        // base. In base 10, 922337203685477580 with digit 7 still fits, reaching the int64
        // maximum; with digit 8 it saturates.
        if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) {
            saturated = true;
            magnitude = limit;
            continue;
        }
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    // 2^63 cannot be negated as an int64, so the minimum is returned directly.
    if (negative)
        return magnitude == kPositiveLimit + 1 ? std::numeric_limits<std::int64_t>::min()
                                               : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::int64_t DecimalValue(std::u16string_view text)
{
    return ParseInteger(text, 10);
}

std::int64_t HexValue(std::u16string_view text)
{
    return ParseInteger(text, 16);
}

std::int64_t HexField(std::u16string_view line, std::size_t position, std::size_t width)
{
    // A position past the end gives 0 instead of letting substr throw.
    if (position >= line.size())
        return 0;
    return HexValue(line.substr(position, width));
}

void HexBytes(std::u16string_view line, std::size_t position, std::span<std::uint8_t> bytes)
{
    constexpr std::size_t kByteDigits = 2;
    for (std::uint8_t& byte : bytes) {
        // Two characters must remain; otherwise HexField reads what is left, so a lone final "A"
        // gives 0x0A and nothing gives 0.
        const bool inLine = position < line.size() && line.size() - position >= kByteDigits;
        const int high = inLine ? DigitValue(line[position]) : kNotADigit;
        const int low = inLine ? DigitValue(line[position + 1]) : kNotADigit;
        // Two plain digits, as every writer puts them; anything else takes HexField's rules.
        byte = high < 16 && low < 16 ? static_cast<std::uint8_t>(high * 16 + low)
                                     : static_cast<std::uint8_t>(HexField(line, position, kByteDigits));
        position += kByteDigits;
    }
}

bool ParseLocationLine(std::u16string_view line, std::array<std::int32_t, 4>& values)
{
    std::ptrdiff_t equals = -1;
    std::ptrdiff_t semicolon = -1;
    // -1 for an empty line, where Find also gives -1, so the first field fails.
    const auto last = static_cast<std::ptrdiff_t>(line.size()) - 1;
    for (std::int32_t& value : values) {
        // Both searches start after the previous finds, so each field takes the next '=' and the
        // next ';' in order.
        equals = Find(line, u'=', equals + 1);
        semicolon = Find(line, u';', semicolon + 1);
        if (equals < 0 || equals == last)
            return false;
        // The text runs from after '=' through the ';', which stops the conversion: in "stage=2;"
        // equals 5 and semicolon 7 give "2;", so 2. A missing or earlier ';' makes the length
        // non-positive, so the field reads 0.
        value = static_cast<std::int32_t>(DecimalValue(Mid(line, equals + 1, semicolon - equals)));
    }
    return true;
}

} // namespace tarvik
