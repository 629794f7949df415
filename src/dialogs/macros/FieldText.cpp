/*
 * Small helpers for text typed into the macro windows: clamped number parsing, line-break removal,
 * file-name proposals, and a test of virtual key codes against the tables of character keys and
 * digit keys.
 */
#include "dialogs/macros/FieldText.h"

#include "platform/VirtualKeys.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

struct KeyRange {
    int first;
    int last;
};

// Keys that type a character: space, digits, letters, the keypad, and the punctuation keys.
constexpr std::array kCharacterKeys{
    KeyRange{VirtualKey::Space, VirtualKey::Space},
    KeyRange{VirtualKey::Digit0, VirtualKey::Digit0 + 9},
    KeyRange{VirtualKey::LetterA, VirtualKey::LetterA + 25},
    KeyRange{VirtualKey::Numpad0, VirtualKey::Divide},
    KeyRange{VirtualKey::Oem1, VirtualKey::Oem3},
    KeyRange{VirtualKey::Oem4, VirtualKey::Oem7},
};
// Keys whose character is a digit.
constexpr std::array kDigitKeys{
    KeyRange{VirtualKey::Digit0, VirtualKey::Digit0 + 9},
    KeyRange{VirtualKey::Numpad0, VirtualKey::Numpad0 + 9},
};

template <typename Ranges>
bool InRanges(const Ranges& ranges, int key)
{
    // Ranges are inclusive at both ends.
    return std::any_of(ranges.begin(), ranges.end(),
                       [key](const KeyRange& r) { return key >= r.first && key <= r.last; });
}

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

} // namespace

std::uint32_t LeadingDecimal(std::u16string_view text, std::uint32_t max)
{
    std::uint32_t value = 0;
    for (const char16_t c : text) {
        // Parsing stops at the first non-digit, so "12ab" gives 12.
        if (c < u'0' || c > u'9')
            break;
        const std::uint32_t digit = std::uint32_t(c - u'0');
        // The check comes before multiplying: value*10+digit fits in max exactly when value is at
        // most (max-digit)/10. With max 65535 and the text "70000", value 7000 exceeds 6553 at the
        // fifth digit, so max is returned.
        if (digit > max || value > (max - digit) / 10)
            return max;
        value = value * 10 + digit;
    }
    return value;
}

std::u16string WithoutLineBreaks(std::u16string_view text)
{
    std::u16string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char16_t c) { return !IsLineBreak(c); });
    return kept;
}

std::u16string ProposedFileName(std::u16string_view name, std::u16string_view extension)
{
    std::u16string file(name);
    // For example, the name "a/b" with the extension "mac" becomes "a_b.mac".
    std::replace_if(file.begin(), file.end(), [](char16_t c) { return c == u'/' || c == u'\0' || IsLineBreak(c); },
                    u'_');
    return file + u"." + std::u16string(extension);
}

// Keypad operator keys count as non-digit characters; keypad digits do not.
bool TypesNonDigit(int virtualKey) { return InRanges(kCharacterKeys, virtualKey) && !InRanges(kDigitKeys, virtualKey); }

} // namespace tarvik
