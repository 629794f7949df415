/*
 * Checks KeyName, which maps one-byte key codes to display names. A parameterised table samples
 * named codes and codes in the gaps between them, where "Undefined" is expected. A sweep over all
 * 256 codes checks that no name is empty.
 */
#include "KeyName.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// name becomes the suffix of the generated test name, so it may hold only letters, digits and
// underscores, and each must be unique.
struct KeyNameCase {
    const char* name;
    std::uint8_t code;
    std::u16string_view expected;
};

class KeyNameTable : public testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNameTable, NamesTheKeyCode)
{
    EXPECT_EQ(KeyName(GetParam().code), GetParam().expected);
}

// The naming lambda turns each case's name into its own test name, for example
// Codes/KeyNameTable.NamesTheKeyCode/Digit0.
INSTANTIATE_TEST_SUITE_P(
    Codes, KeyNameTable,
    testing::Values(KeyNameCase{"NoKeyCode", 0x00, u"Undefined"},
                    KeyNameCase{"LeftButton", 0x01, u"LBUTTON"},
                    KeyNameCase{"GapAfterXButton2", 0x07, u"Undefined"},
                    KeyNameCase{"Digit0", 0x30, u"0"},
                    KeyNameCase{"Digit9", 0x39, u"9"},
                    KeyNameCase{"GapAfterDigits", 0x3A, u"Undefined"},
                    KeyNameCase{"GapBeforeLetters", 0x40, u"Undefined"},
                    KeyNameCase{"LetterA", 0x41, u"A"},
                    KeyNameCase{"LetterX", 0x58, u"X"},
                    KeyNameCase{"LetterZ", 0x5A, u"Z"},
                    KeyNameCase{"KeypadDigit9", 0x69, u"Num9"},
                    KeyNameCase{"F1", 0x70, u"F1"},
                    KeyNameCase{"F24", 0x87, u"F24"},
                    KeyNameCase{"GapAfterF24", 0x88, u"Undefined"},
                    KeyNameCase{"GapBeforeNumLock", 0x8F, u"Undefined"},
                    KeyNameCase{"Comma", 0xBC, u","},
                    KeyNameCase{"Backslash", 0xDC, u"\\"},
                    KeyNameCase{"MouseWheel", 0xE7, u"Mouse Wheel"},
                    KeyNameCase{"FirstCodeAfterMouseActions", 0xE8, u"Undefined"},
                    KeyNameCase{"ExtraKeyHasNoName", 0xF0, u"Undefined"},
                    KeyNameCase{"LastCode", 0xFF, u"Undefined"}),
    [](const testing::TestParamInfo<KeyNameCase>& info) { return info.param.name; });

TEST(KeyName, EveryCodeHasANonEmptyName)
{
    // The loop counter is an int because a uint8_t counter could never reach 256, so a loop on
    // code < 256 would never end.
    for (int code = 0; code < 256; ++code)
        EXPECT_FALSE(KeyName(static_cast<std::uint8_t>(code)).empty()) << code;
}

} // namespace
} // namespace tarvik
