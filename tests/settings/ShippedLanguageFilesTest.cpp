/*
 * Checks the language files shipped in the TARVIK_LANG_DIR folder. It checks their bytes are
 * UTF-16 with a byte order mark and bare line feeds. It checks each language file reads completely
 * and has a non-empty text for every number the program shows. It checks that the selection file
 * picks EN and that profile names 85 to 89 differ from one another. The parameterised suites run
 * their test once for each file name given at instantiation.
 */
#include "LanguageFile.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

const std::filesystem::path kShipped = TARVIK_LANG_DIR;

// Every UI text number the program shows somewhere.
std::vector<int> UsedTextNumbers()
{
    std::vector<int> numbers;
    // Both bounds are inclusive, so range(36, 36) adds the single number 36.
    const auto range = [&](int first, int last) {
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    };
    // Numbers between the ranges, such as 35 or 37 to 39, are not checked, so a file may leave
    // them empty.
    range(0, 34);
    range(36, 36);
    range(40, 42);
    range(45, 54);
    range(60, 68);
    range(75, 80);
    range(85, 93);
    range(100, 111);
    range(120, 123);
    range(130, 135);
    range(140, 147);
    range(150, 158);
    range(170, 176);
    range(180, 180);
    range(190, 206);
    range(220, 221);
    range(232, 243);
    range(245, 259);
    range(260, 265);
    range(268, 268);
    range(270, 295);
    return numbers;
}

class ShippedLanguageFile : public testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguageFile, IsUtf16WithMarkAndLineFeedsOnly)
{
    const std::string bytes = test::ReadBytes(kShipped / GetParam());
    // Four bytes is the least that holds the two-byte mark and one two-byte line feed that the
    // checks below read.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(bytes.size() % 2, 0u);
    // The last code unit must be a line feed, stored little-endian as 0A 00.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\x0A\x00", 2));
    // Stepping by two from offset 2 visits each code unit after the mark; i + 1 < size keeps the
    // second byte in range when the size is odd.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        EXPECT_FALSE(bytes[i] == '\x0D' && bytes[i + 1] == '\0') << "carriage return at byte " << i;
}

// LanSetting.ini is checked for encoding here but is not read as a language by the next suite.
INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguageFile,
                         testing::Values("Lan_EN.txt", "Lan.txt", "Lan_Sp.txt", "LanSetting.ini"));

class ShippedLanguage : public testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguage, ReadsCompletelyAndHasATextForEveryNumberInUse)
{
    UiTextTable texts;
    ASSERT_TRUE(ReadLanguageFile(kShipped / GetParam(), texts, 1.0f));
    for (int number : UsedTextNumbers())
        EXPECT_FALSE(texts.Text(number).empty()) << GetParam() << " has no text " << number;
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage, testing::Values("Lan_EN.txt", "Lan.txt", "Lan_Sp.txt"));

TEST(ShippedLanguage, TheSelectionPicksEnglishAndTheChineseFileNamesItself)
{
    EXPECT_EQ(ReadLanguageSelection(kShipped / "LanSetting.ini"), u"EN");
    UiTextTable texts;
    ASSERT_TRUE(ReadLanguageFile(kShipped / "Lan.txt", texts, 1.0f));
    EXPECT_EQ(texts.Text(0), u"中文");
    EXPECT_EQ(texts.Font().face, u"宋体");
}

TEST(ShippedLanguage, ProfileNamesDifferSoSlotsCanBeToldApart)
{
    for (const char* file : {"Lan_EN.txt", "Lan.txt", "Lan_Sp.txt"}) {
        UiTextTable texts;
        ASSERT_TRUE(ReadLanguageFile(kShipped / file, texts, 1.0f));
        // Starting b at a + 1 compares each pair once, so the five names 85 to 89 give ten
        // comparisons.
        for (int a = 85; a <= 89; ++a)
            for (int b = a + 1; b <= 89; ++b)
                EXPECT_NE(texts.Text(a), texts.Text(b)) << file;
    }
}

} // namespace
} // namespace tarvik
