/*
 * Parameterized tests of the line and number-text parsers. Each suite pairs a case struct with a
 * name that CaseName turns into the test's label, and checks one function against a table. The
 * tables cover the first '=' position, decimal conversion with saturation, fixed-width hex fields
 * and byte runs, four-field location lines, and space-padded hex.
 */
#include "textfile/LineParsers.h"
#include "textfile/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarvik {
namespace {

// Name generator for INSTANTIATE_TEST_SUITE_P: uses the case's name field, so an instance shows
// as, for example, Lines/EqualsPositionCases.FindsTheFirstEquals/Middle.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct EqualsCase {
    const char* name;
    std::u16string_view line;
    // -1 when the line has no '='.
    std::ptrdiff_t expected;
};

class EqualsPositionCases : public testing::TestWithParam<EqualsCase> {};

TEST_P(EqualsPositionCases, FindsTheFirstEquals)
{
    EXPECT_EQ(EqualsPosition(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, EqualsPositionCases,
                         testing::Values(EqualsCase{"None", u"abc", -1}, EqualsCase{"Empty", u"", -1},
                                         EqualsCase{"First", u"=x", 0}, EqualsCase{"Middle", u"k=v", 1},
                                         EqualsCase{"OnlyTheFirstOfSeveral", u"a=b=c", 1}),
                         CaseName<EqualsCase>);

struct NumberCase {
    const char* name;
    std::u16string_view text;
    std::int64_t expected;
};

class DecimalValueCases : public testing::TestWithParam<NumberCase> {};

TEST_P(DecimalValueCases, ConvertsLikeTheCLibrary)
{
    EXPECT_EQ(DecimalValue(GetParam().text), GetParam().expected);
}

// Leading spaces and tabs and one sign are accepted, and digits stop at the first non-digit.
// Values beyond int64 clamp to its max or min. For example, "12ab3" gives 12, and "- 3" gives 0
// because a space after the sign ends the number.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalValueCases,
    testing::Values(NumberCase{"Plain", u"42", 42}, NumberCase{"Empty", u"", 0}, NumberCase{"NotANumber", u"abc", 0},
                    NumberCase{"LeadingSpaceAndTab", u" \t17", 17}, NumberCase{"PlusSign", u"+5", 5},
                    NumberCase{"MinusSign", u"-12", -12}, NumberCase{"StopsAtFirstNonDigit", u"12ab3", 12},
                    NumberCase{"SignWithoutDigits", u"-", 0}, NumberCase{"SpaceAfterSign", u"- 3", 0},
                    NumberCase{"StopsAtSemicolon", u"7;", 7}, NumberCase{"HexPrefixIsNotDecimal", u"0x10", 0},
                    NumberCase{"LargeUnsigned", u"4294967295", 4294967295},
                    NumberCase{"SaturatesHigh", u"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
                    NumberCase{"SaturatesLow", u"-99999999999999999999", std::numeric_limits<std::int64_t>::min()},
                    NumberCase{"FullWidthDigitIsNotADigit", u"\uFF11", 0}, NumberCase{"NulStops", u"1\u00002", 1}),
    CaseName<NumberCase>);

struct HexFieldCase {
    const char* name;
    std::u16string_view line;
    std::size_t position;
    std::size_t width;
    std::int64_t expected;
    // The low byte of the result: -1 becomes 0xFF.
    std::uint8_t asByte;
};

class HexFieldCases : public testing::TestWithParam<HexFieldCase> {};

TEST_P(HexFieldCases, ConvertsTheFieldAndTruncatesIntoItsWidth)
{
    const HexFieldCase& c = GetParam();
    // Reads at most width units, starting at position.
    const std::int64_t value = HexField(c.line, c.position, c.width);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(static_cast<std::uint8_t>(value), c.asByte);
}

// Within the field, a leading space, one sign and a 0x prefix are allowed, and digits stop at the
// first non-hex unit. For example, "=123456" at position 3 with width 2 reads "34", giving 0x34.
// Sixteen F digits overflow int64 and clamp to its max.
INSTANTIATE_TEST_SUITE_P(
    Fields, HexFieldCases,
    testing::Values(HexFieldCase{"UpperCase", u"=FF", 1, 2, 0xFF, 0xFF},
                    HexFieldCase{"LowerCase", u"=ab", 1, 2, 0xAB, 0xAB},
                    HexFieldCase{"StopsAtNonHexDigit", u"=1G", 1, 2, 1, 1},
                    HexFieldCase{"NoDigits", u"=ZZ", 1, 2, 0, 0},
                    HexFieldCase{"NegativeByteBecomesFF", u"=-1", 1, 2, -1, 0xFF},
                    HexFieldCase{"OnlyTheWidthIsRead", u"=123456", 3, 2, 0x34, 0x34},
                    HexFieldCase{"WordWidth", u"=9F3B", 1, 4, 0x9F3B, 0x3B},
                    HexFieldCase{"CutAtLineEnd", u"=A", 1, 2, 0xA, 0xA},
                    HexFieldCase{"PositionAtLineEnd", u"=AB", 3, 2, 0, 0},
                    HexFieldCase{"PositionBeyondLineEnd", u"=AB", 50, 2, 0, 0},
                    HexFieldCase{"LeadingSpace", u"= F", 1, 2, 0xF, 0xF},
                    HexFieldCase{"PrefixInsideTheField", u"0x3325", 0, 6, 0x3325, 0x25},
                    HexFieldCase{"PrefixFillsTheField", u"0x", 0, 2, 0, 0},
                    HexFieldCase{"SignThenDigit", u"=+F", 1, 2, 0xF, 0xF},
                    HexFieldCase{"DigitThenSpace", u"=F ", 1, 2, 0xF, 0xF},
                    HexFieldCase{"ZeroWidth", u"=AB", 1, 0, 0, 0},
                    HexFieldCase{"LetterBeyondAsciiIsNotADigit", u"=\u0141A", 1, 2, 0, 0},
                    HexFieldCase{"FifteenDigits", u"FFFFFFFFFFFFFFF", 0, 15, 0xFFFFFFFFFFFFFFF, 0xFF},
                    HexFieldCase{"SixteenDigitsSaturate", u"FFFFFFFFFFFFFFFF", 0, 16,
                                 std::numeric_limits<std::int64_t>::max(), 0xFF}),
    CaseName<HexFieldCase>);

struct HexBytesCase {
    const char* name;
    std::u16string_view line;
    std::size_t position;
    std::vector<std::uint8_t> expected;
};

class HexBytesCases : public testing::TestWithParam<HexBytesCase> {};

TEST_P(HexBytesCases, ReadEachPairAsAByteFieldDoes)
{
    const HexBytesCase& c = GetParam();
    // Filled with 0x5A first, so any byte HexBytes fails to write shows as a mismatch.
    std::vector<std::uint8_t> bytes(c.expected.size(), 0x5A);
    // The vector's size sets how many pairs are read; an empty vector reads none.
    HexBytes(c.line, c.position, bytes);
    EXPECT_EQ(bytes, c.expected);
    // Each byte must equal the low byte of HexField over the pair at position + 2*i, so HexBytes
    // follows HexField's rules.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], static_cast<std::uint8_t>(HexField(c.line, c.position + 2 * i, 2))) << "byte " << i;
}

// In "=ABC" the pairs are "AB", then "C" cut at the line end (0x0C), then nothing left (0).
INSTANTIATE_TEST_SUITE_P(
    Runs, HexBytesCases,
    testing::Values(HexBytesCase{"PlainDigits", u"=0A0bFF7e", 1, {0x0A, 0x0B, 0xFF, 0x7E}},
                    HexBytesCase{"PairsThatAreNotTwoDigits", u"=-1 F1G0xZZ", 1, {0xFF, 0x0F, 0x01, 0x00, 0x00}},
                    HexBytesCase{"CutAtLineEnd", u"=AB C", 1, {0xAB, 0x0C, 0x00}},
                    HexBytesCase{"HalfAPairAtLineEnd", u"=ABC", 1, {0xAB, 0x0C, 0x00}},
                    HexBytesCase{"LetterBeyondAsciiIsNotADigit", u"=\u0141A0A", 1, {0x00, 0x0A}},
                    HexBytesCase{"PositionBeyondLineEnd", u"=AB", 9, {0x00, 0x00}},
                    HexBytesCase{"NoBytes", u"=AB", 1, {}}),
    CaseName<HexBytesCase>);

struct LocationCase {
    const char* name;
    std::u16string_view line;
    bool ok;
    std::array<std::int32_t, 4> expected;
};

class ParseLocationLineCases : public testing::TestWithParam<LocationCase> {};

TEST_P(ParseLocationLineCases, ReadsTheFourFields)
{
    // Fields the parser does not reach keep what the caller had in them.
    std::array<std::int32_t, 4> values{-9, -9, -9, -9};
    // The result tells whether all four fields were found; fields reached before a failure are
    // still written.
    EXPECT_EQ(ParseLocationLine(GetParam().line, values), GetParam().ok);
    EXPECT_EQ(values, GetParam().expected);
}

// A value starts after each '=', and the text before it is not checked. A last field without ';'
// still parses and reads 0. An '=' as the line's last unit fails and leaves that field as it was.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLocationLineCases,
    testing::Values(
        LocationCase{"Complete", u"MacroItemLocation:stage=2;stage0Index=3;stage1Index=0;stage2Index=7;", true,
                     {2, 3, 0, 7}},
        LocationCase{"MissingLastSemicolonReadsZero",
                     u"MacroItemLocation:stage=2;stage0Index=3;stage1Index=0;stage2Index=7", true, {2, 3, 0, 0}},
        LocationCase{"StopsAfterTheFirstField", u"stage=2;", false, {2, -9, -9, -9}},
        LocationCase{"NoEquals", u"stage;", false, {-9, -9, -9, -9}},
        LocationCase{"EqualsLast", u"stage=", false, {-9, -9, -9, -9}},
        LocationCase{"NegativeStage", u"Select Locaton:stage=-1;stage0Index=0;stage1Index=0;stage2Index=0;", true,
                     {-1, 0, 0, 0}},
        LocationCase{"TextAfterTheNumberIsIgnored", u"a=1x;b=2y;c=3z;d=4w;", true, {1, 2, 3, 4}},
        LocationCase{"LastEqualsAtLineEndFails", u"a=1;b=2;c=3;d=", false, {1, 2, 3, -9}}),
    CaseName<LocationCase>);

struct PaddedHexCase {
    const char* name;
    std::uint16_t value;
    std::u16string_view expected;
};

class SpacePaddedHexCases : public testing::TestWithParam<PaddedHexCase> {};

TEST_P(SpacePaddedHexCases, PadsWithSpacesToFourDigits)
{
    EXPECT_EQ(SpacePaddedHex(GetParam().value), GetParam().expected);
}

// Four upper-case hex digits after 0x, with leading zeros shown as spaces: 0x3FF gives "0x 3FF",
// and 0 gives "0x   0".
INSTANTIATE_TEST_SUITE_P(Codes, SpacePaddedHexCases,
                         testing::Values(PaddedHexCase{"FourDigits", 0x3325, u"0x3325"},
                                         PaddedHexCase{"ThreeDigits", 0x3FF, u"0x 3FF"},
                                         PaddedHexCase{"Zero", 0, u"0x   0"},
                                         PaddedHexCase{"UpperCase", 0xccda, u"0xCCDA"}),
                         CaseName<PaddedHexCase>);

} // namespace
} // namespace tarvik
