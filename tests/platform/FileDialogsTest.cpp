#include "platform/FileDialogs.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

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

} // namespace
} // namespace tarvik
