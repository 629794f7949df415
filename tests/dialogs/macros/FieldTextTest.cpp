/*
 * Checks the text helpers behind the macro dialogs' fields. LeadingDecimal reads leading ASCII
 * digits into a uint32 that stops at a given maximum, and gives 0 when there are none.
 * WithoutLineBreaks strips carriage returns and line feeds from names. ProposedFileName joins a
 * name and an extension after replacing slashes and NUL. TypesNonDigit tells which virtual keys
 * type a character other than a digit.
 */
#include "dialogs/macros/FieldText.h"

#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvik {
namespace {

TEST(FieldText, LeadingDigitsSaturateAndNeverWrap)
{
    // 15,300,000 is the ceiling the delay editor uses, stored as E9 75 A0 in three bytes.
    constexpr std::uint32_t kMax = 15'300'000;
    struct Case {
        const char* name;
        std::u16string text;
        std::uint32_t max;
        std::uint32_t value;
    } const cases[] = {
        {"a number", u"120", kMax, 120},
        {"trailing text", u"12abc", kMax, 12},
        {"no digits", u"abc", kMax, 0},
        {"empty", u"", kMax, 0},
        {"negative", u"-5", kMax, 0},
        {"above the maximum", u"20000000", kMax, kMax},
        {"twenty digits", u"99999999999999999999", kMax, kMax},
        {"twenty digits, full range", u"18446744073709551616", std::numeric_limits<std::uint32_t>::max(),
         std::numeric_limits<std::uint32_t>::max()},
        {"exactly the maximum", u"15300000", kMax, kMax},
        {"a maximum below a digit", u"9", 5, 5},
        {"leading zeros", u"0007", kMax, 7},
        {"ten thousand digits", std::u16string(10'000, u'7'), 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingDecimal(c.text, c.max), c.value) << c.name;
}

TEST(FieldText, NamesLoseTheirLineBreaks)
{
    EXPECT_EQ(WithoutLineBreaks(u"Two\r\nlines\n"), u"Twolines");
    EXPECT_EQ(WithoutLineBreaks(u"plain = name"), u"plain = name");
    EXPECT_EQ(WithoutLineBreaks(u"\r\n"), u"");
}

TEST(FieldText, ProposedFileNamesHoldNoSeparatorOrNul)
{
    EXPECT_EQ(ProposedFileName(u"Combo", u"mkf"), u"Combo.mkf");
    // Only the separator is replaced; the dots of "../up" stay, but without the slash the result
    // names a single file.
    EXPECT_EQ(ProposedFileName(u"a/b", u"mbf"), u"a_b.mbf");
    EXPECT_EQ(ProposedFileName(std::u16string(u"x\0y", 3), u"mkf"), u"x_y.mkf");
    EXPECT_EQ(ProposedFileName(u"../up", u"mkf"), u".._up.mkf");
}

TEST(FieldText, OnlyCharacterKeysOtherThanDigitsAreNonDigits)
{
    struct Case {
        int key;
        bool nonDigit;
    } const cases[] = {
        {'A', true},
        {'Z', true},
        {VirtualKey::Space, true},
        {VirtualKey::OemMinus, true},
        {VirtualKey::Subtract, true},
        {VirtualKey::Oem7, true},
        {'0', false},
        {'9', false},
        {VirtualKey::Numpad0 + 5, false},
        {VirtualKey::Back, false},
        {VirtualKey::Delete, false},
        {VirtualKey::Left, false},
        {VirtualKey::LShift, false},
        {VirtualKey::Tab, false},
        {VirtualKey::Return, false},
    };
    // Editing and moving keys, modifiers, Tab and Return are not counted, while numpad Subtract
    // is, so only a key that types a non-digit character gives true.
    for (const Case& c : cases)
        EXPECT_EQ(TypesNonDigit(c.key), c.nonDigit) << c.key;
}

} // namespace
} // namespace tarvik
