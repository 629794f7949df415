/*
 * Checks that ProposedFileName builds a file name from a macro or folder name by replacing each
 * slash, NUL, carriage return and line feed with an underscore and appending a dot and the
 * extension. Other characters, spaces and equals signs included, are kept.
 */
#include "dialogs/macros/MacroFileCommands.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(MacroFileCommands, ProposedFileNamesHoldNoSeparatorNulOrLineBreak)
{
    struct Case {
        std::u16string name;
        std::u16string extension;
        std::u16string file;
    } const cases[] = {
        {u"Combo", u"mkf", u"Combo.mkf"},
        {u"a/b", u"mbf", u"a_b.mbf"},
        {std::u16string(u"x\0y", 3), u"mkf", u"x_y.mkf"},
        {u"../up", u"mkf", u".._up.mkf"},
        {u"two\r\nlines", u"mkf", u"two__lines.mkf"},
        {u"名前 = x", u"mbf", u"名前 = x.mbf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedFileName(c.name, c.extension), c.file);
}

} // namespace
} // namespace tarvik
