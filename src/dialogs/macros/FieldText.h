#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik {

// What the macro windows make of typed text.

// The number the leading decimal digits of the text spell, at most `max`; 0 when the text does not
// start with a digit (a minus sign included), so no entry can wrap round.
[[nodiscard]] std::uint32_t LeadingDecimal(std::u16string_view text, std::uint32_t max);

// The text without carriage returns and line feeds: every name is one line of the files it goes to.
[[nodiscard]] std::u16string WithoutLineBreaks(std::u16string_view text);

// A file name proposed for a name: "<name>.<extension>", with the characters a file name cannot
// hold ("/" and NUL) and line breaks replaced by "_".
[[nodiscard]] std::u16string ProposedFileName(std::u16string_view name, std::u16string_view extension);

// Whether a key pressed in a window types a character that is neither a digit nor a backspace.
[[nodiscard]] bool TypesNonDigit(int virtualKey);

} // namespace tarvik
