#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// What the user typed or pasted into an edit field, made safe to keep.

// The text without carriage returns and line feeds: names and paths live in line-based files.
[[nodiscard]] std::u16string WithoutLineBreaks(std::u16string_view text);

// The decimal number the text starts with, read up to its first non-digit; a number above
// `limit` gives `limit`. Nothing when the text does not start with a digit (a sign, a letter,
// nothing at all).
[[nodiscard]] std::optional<int> LeadingNumber(std::u16string_view text, int limit);

} // namespace tarvik
