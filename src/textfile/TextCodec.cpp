/*
 * Converts between UTF-8 bytes and UTF-16 text so that any byte string survives the trip.
 * Utf8ToUtf16 decodes each valid sequence with DecodeSequence and turns each byte that starts no
 * valid sequence into U+DC00 plus that byte; Utf16ToUtf8 turns those units back into the raw bytes
 * and encodes the rest with AppendUtf8. Bytes below 0x80 always decode, so escapes fall only in
 * U+DC80 to U+DCFF. PathToText and TextToPath apply this to native path strings.
 */
#include "TextCodec.h"

#include <cstdint>

namespace tarvik {
namespace {

constexpr char32_t kEscapeBase = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at `bytes[i]`; returns its length, or 0 when it is not valid
// (overlong forms, surrogates and values above U+10FFFF are not valid).
std::size_t DecodeSequence(std::string_view bytes, std::size_t i, char32_t& out)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        out = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        out = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        out = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the bytes is invalid.
    if (bytes.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[i + k]);
        if (!IsContinuation(byte))
            return 0;
        out = (out << 6) | (byte & 0x3F);
    }
    // Example: C0 80 decodes to 0, below 0x80, so it is overlong; ED A0 80 decodes to U+D800, a
    // surrogate; both are invalid.
    if (out < minimum || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeSequence(bytes, i, c);
        if (length == 0) {
            // Only the lead byte is escaped and decoding resumes at the next byte: in C3 28 the C3
            // becomes U+DCC3 and 28 stays '('.
            text += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i]));
            ++i;
            continue;
        }
        i += length;
        if (c >= 0x10000) {
            // Example: U+1F600 leaves 0xF600, giving the high unit 0xD83D and the low unit 0xDE00.
            c -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (c >> 10));
            text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
    }
    return text;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high unit followed by a low unit is joined into one code point before the single-unit
        // cases below.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(bytes, c);
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - kEscapeBase);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(bytes, kReplacement);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

std::u16string PathToText(const std::filesystem::path& path)
{
    return Utf8ToUtf16(path.native());
}

std::filesystem::path TextToPath(std::u16string_view text)
{
    return std::filesystem::path(Utf16ToUtf8(text));
}

} // namespace tarvik
