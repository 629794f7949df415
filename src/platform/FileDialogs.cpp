/*
 * Adds a default extension to dialog paths and splits filter texts such as "Profile files
 * (*.psf);;All files (*)" into names and pattern lists, one entry at a time.
 */
#include "platform/FileDialogs.h"

#include <algorithm>

namespace tarvik {

std::filesystem::path WithDefaultExtension(std::filesystem::path path, const std::u16string& extension)
{
    // A name that already has any extension, such as "a.txt" with default "psf", is left as it is.
    if (!extension.empty() && !path.filename().has_extension())
        path += std::filesystem::path(u"." + extension);
    return path;
}

namespace {

constexpr std::u16string_view kEntrySeparator = u";;";
constexpr std::u16string_view kBlanks = u" \t";

std::u16string_view Trimmed(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

FileFilter ParseEntry(std::u16string_view entry)
{
    // The last parenthesis pair counts, so "A (x) (*.psf)" is named "A (x)" with the pattern
    // "*.psf".
    const std::size_t open = entry.rfind(u'(');
    const std::size_t close = entry.rfind(u')');
    if (open == std::u16string_view::npos || close == std::u16string_view::npos || close < open)
        return {std::u16string(entry), {}};
    FileFilter filter{std::u16string(Trimmed(entry.substr(0, open))), {}};
    // An entry that starts with its parenthesis, such as "(*.psf)", is named by its whole text.
    if (filter.name.empty())
        filter.name = entry;
    std::u16string_view patterns = entry.substr(open + 1, close - open - 1);
    while (!patterns.empty()) {
        const std::size_t start = patterns.find_first_not_of(kBlanks);
        if (start == std::u16string_view::npos)
            break;
        patterns.remove_prefix(start);
        // The last pattern has no blank after it; min turns npos into the remaining length.
        const std::size_t end = std::min(patterns.find_first_of(kBlanks), patterns.size());
        filter.patterns.emplace_back(patterns.substr(0, end));
        patterns.remove_prefix(end);
    }
    return filter;
}

} // namespace

std::vector<FileFilter> ParseFileFilters(std::u16string_view text)
{
    std::vector<FileFilter> filters;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(kEntrySeparator), text.size());
        const std::u16string_view entry = Trimmed(text.substr(0, end));
        if (!entry.empty())
            filters.push_back(ParseEntry(entry));
        // The skip is clamped to the text's length, so the loop ends after the last entry.
        text.remove_prefix(std::min(end + kEntrySeparator.size(), text.size()));
    }
    return filters;
}

} // namespace tarvik
