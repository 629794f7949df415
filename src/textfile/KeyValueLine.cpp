/*
 * Splits a key=value line at its first '=' into a TextPair.
 */
#include "KeyValueLine.h"

#include "LineParsers.h"

namespace tarvik {

std::optional<TextPair> SplitKeyValue(std::u16string_view line)
{
    const std::ptrdiff_t equals = EqualsPosition(line);
    // -1 (no '=') and 0 (empty key) fail, as does an '=' in the last place: "a=" fails, "a=b=c"
    // gives a and "b=c".
    if (equals < 1 || equals >= static_cast<std::ptrdiff_t>(line.size()) - 1)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(equals);
    return TextPair{std::u16string(line.substr(0, at)), std::u16string(line.substr(at + 1))};
}

} // namespace tarvik
