/*
 * Checks the hexadecimal text helpers. AppendHex must add a value's upper-case digits, left-padded
 * with zeros to a minimum width, after whatever text the string already holds. AppendHexBytes must
 * match one two-digit AppendHex call for each byte, in order. The cases run as named parameters,
 * so a failure names the value or width that broke.
 */
#include "textfile/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tarvik {
namespace {

// One parameter row: the test name, the value, the minimum digit count and the digits expected
// after the prefix.
struct HexCase {
    const char* name;
    std::uint32_t value;
    int digits;
    std::u16string_view expected;
};

class AppendHexCases : public testing::TestWithParam<HexCase> {};

TEST_P(AppendHexCases, AppendsUpperCaseDigitsPaddedWithZeros)
{
    // Starting from a prefix proves the digits are appended rather than written over the string.
    std::u16string out = u"k=";
    AppendHex(out, GetParam().value, GetParam().digits);
    EXPECT_EQ(out, u"k=" + std::u16string(GetParam().expected));
}

// The width is a minimum, never a cut. 0x1234 at width 2 stays four digits, width 0 still writes
// one digit for zero, and width 10 pads past the eight digits a 32-bit value can need.
INSTANTIATE_TEST_SUITE_P(Values, AppendHexCases,
                         testing::Values(HexCase{"PadsToTheWidth", 0xA, 2, u"0A"}, HexCase{"Zero", 0, 2, u"00"},
                                         HexCase{"ZeroWithoutWidth", 0, 0, u"0"},
                                         HexCase{"WiderThanAskedIsWhole", 0x1234, 2, u"1234"},
                                         HexCase{"UpperCase", 0xabcdef, 6, u"ABCDEF"},
                                         HexCase{"LargestValue", 0xFFFFFFFF, 8, u"FFFFFFFF"},
                                         HexCase{"PaddingBeyondEightDigits", 0x1F, 10, u"000000001F"}),
                         [](const testing::TestParamInfo<HexCase>& info) { return info.param.name; });

TEST(AppendHexBytes, WritesEveryByteAsAppendHexWithTwoDigitsDoes)
{
    std::vector<std::uint8_t> bytes;
    std::u16string expected = u"AllAction=";
    // The expected text is built with AppendHex itself, so this checks only that the byte form
    // agrees with it for all 256 byte values.
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        AppendHex(expected, static_cast<std::uint32_t>(value), 2);
    }
    std::u16string out = u"AllAction=";
    AppendHexBytes(out, bytes);
    EXPECT_EQ(out, expected);
}

TEST(AppendHexBytes, NoBytesAppendNothing)
{
    std::u16string out = u"x";
    // An empty byte list must leave the existing text untouched.
    AppendHexBytes(out, {});
    EXPECT_EQ(out, u"x");
}

} // namespace
} // namespace tarvik
