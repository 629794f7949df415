/*
 * Tests two helpers behind the file dialogs. One adds a default extension to a chosen path; the
 * other parses a filter text of the form "Name (patterns);;Name (patterns)" into named pattern
 * lists.
 */
#include "platform/FileDialogs.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// The extension is added only when the file name itself has none. The dot in the folder "u.d" does
// not count, so "/home/u.d/macros" gets ".mbf". An existing ".txt" stays, and an empty default
// extension changes nothing.
TEST(FileDialogs, AChosenNameWithoutExtensionGetsTheDefaultOne)
{
    struct Case {
        std::filesystem::path chosen;
        std::u16string extension;
        std::filesystem::path result;
    } const cases[] = {
        {"/home/u/macros", u"mkf", "/home/u/macros.mkf"},
        {"/home/u/macros.mkf", u"mkf", "/home/u/macros.mkf"},
        {"/home/u/macros.txt", u"mkf", "/home/u/macros.txt"},
        {"/home/u.d/macros", u"mbf", "/home/u.d/macros.mbf"},
        {"/home/u/macros", u"", "/home/u/macros"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.chosen, c.extension), c.result) << c.chosen;
}

// Entries are split on ";;" and empty entries are dropped. The final parenthesized group gives the
// patterns, split on blanks, so two spaces give no empty pattern. The trimmed text before that
// group is the name, so "Set (all)" keeps its parenthesis. An entry with no name keeps the whole
// text as its name, and an entry with no parentheses has no patterns.
TEST(FileDialogs, AFilterTextIsReadAsNamedListsOfPatterns)
{
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<FileFilter> filters;
    } const cases[] = {
        {"one entry without a blank before the parenthesis", u"psf file(*.psf)", {{u"psf file", {u"*.psf"}}}},
        {"two entries", u"Programs (*);;All files (*)", {{u"Programs", {u"*"}}, {u"All files", {u"*"}}}},
        {"several patterns", u"Macros (*.mkf  *.mbf)", {{u"Macros", {u"*.mkf", u"*.mbf"}}}},
        {"a parenthesis in the name", u"Set (all) (*.mbf)", {{u"Set (all)", {u"*.mbf"}}}},
        {"no name", u"(*.psf)", {{u"(*.psf)", {u"*.psf"}}}},
        {"no patterns", u"Everything", {{u"Everything", {}}}},
        {"empty entries", u";;Macros (*.mkf);;", {{u"Macros", {u"*.mkf"}}}},
        {"nothing", u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFileFilters(c.text), c.filters) << c.name;
}

} // namespace
} // namespace tarvik
