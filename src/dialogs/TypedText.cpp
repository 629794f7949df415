/*
 * Cleans typed text, either by dropping carriage returns and line feeds or by reading its leading
 * decimal number capped at a limit.
 */
#include "dialogs/TypedText.h"

#include <algorithm>
#include <cstdint>

namespace tarvik {

std::u16string WithoutLineBreaks(std::u16string_view text)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        if (c != u'\r' && c != u'\n')
            kept.push_back(c);
    }
    return kept;
}

std::optional<int> LeadingNumber(std::u16string_view text, int limit)
{
    // Text that does not start with a digit gives nothing, rather than zero.
    if (text.empty() || text.front() < u'0' || text.front() > u'9')
        return std::nullopt;
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            break;
        // Once at the limit the value stays there, however many digits follow.
        value = int(std::min<std::int64_t>(limit, std::int64_t(value) * 10 + (c - u'0')));
    }
    return value;
}

} // namespace tarvik
