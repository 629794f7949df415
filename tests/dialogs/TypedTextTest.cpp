/*
 * Checks two helpers for typed text, each against a table of cases. LeadingNumber reads the ASCII
 * digits at the start of a UTF-16 string, stops growing at the limit, and gives nothing when the
 * first character is no ASCII digit. WithoutLineBreaks drops carriage returns and line feeds and
 * keeps everything else.
 */
#include "dialogs/TypedText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace tarvik {
namespace {

TEST(TypedText, LeadingNumberReadsDigitsUpToTheFirstOtherCharacterAndSaturates)
{
    // With the largest int as the limit, "2147483648" still reads as kMax, so the reading stops at
    // the limit instead of wrapping.
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        std::u16string text;
        int limit;
        std::optional<int> expected;
    } const cases[] = {
        {u"0", 256, 0},
        {u"255", 256, 255},
        {u"256", 256, 256},
        {u"300", 256, 256},
        {u"12345678901234567890", 256, 256},
        {u"12345678901234567890", kMax, kMax},
        {u"2147483647", kMax, kMax},
        {u"2147483648", kMax, kMax},
        {u"007", 256, 7},
        {u"12abc", 256, 12},
        {u"3 4", 256, 3},
        {u"1\r\n2", 256, 1},
        {u"9", 5, 5},
        {u"", 256, std::nullopt},
        {u"-1", 256, std::nullopt},
        {u"+5", 256, std::nullopt},
        {u" 5", 256, std::nullopt},
        {u"abc", 256, std::nullopt},
        {u"\u0665", 256, std::nullopt}, // an Arabic-Indic five is no ASCII digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingNumber(c.text, c.limit), c.expected) << std::string(c.text.begin(), c.text.end());
    // Ten thousand nines would overflow any integer type, so a result of 256 shows the value stops
    // growing once it reaches the limit.
    EXPECT_EQ(LeadingNumber(std::u16string(10000, u'9'), 256), 256);
}

TEST(TypedText, LineBreaksAreDroppedAndNothingElse)
{
    struct Case {
        std::u16string text;
        std::u16string expected;
    } const cases[] = {
        {u"Work", u"Work"},  {u"Wo\r\nrk", u"Work"}, {u"\n\n", u""},     {u"a\rb", u"ab"},
        {u" a\tb ", u" a\tb "}, {u"", u""},          {u"档案\n", u"档案"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithoutLineBreaks(c.text), c.expected);
}

} // namespace
} // namespace tarvik
