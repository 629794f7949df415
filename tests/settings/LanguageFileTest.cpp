#include "LanguageFile.h"
#include "LanguageInstaller.h"
#include "LocaleLanguage.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::Utf16File;
using test::WriteBytes;

struct SelectionCase {
    const char* name;
    std::string selectionFile; // empty: no selection file at all
    std::u16string_view loaded;  // entry 1 of the language file that was loaded
};

class LanguageSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(LanguageSelection, ChoosesTheLanguageFile)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "Lan_EN.txt", Utf16File(u"[Setting]\n1=english\n"));
    WriteBytes(folder.Path() / "Lan.txt", Utf16File(u"[Setting]\n1=chinese\n"));
    WriteBytes(folder.Path() / "Lan_Sp.txt", Utf16File(u"[Setting]\n1=spanish\n"));
    if (!GetParam().selectionFile.empty())
        WriteBytes(folder.Path() / "LanSetting.ini", GetParam().selectionFile);
    UiTextTable texts;
    EXPECT_TRUE(LoadLanguage(texts, folder.Path(), 1.0f));
    EXPECT_EQ(texts.Text(1), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LanguageSelection,
    testing::Values(SelectionCase{"English", Utf16File(u"[ChangeLanguage]\nLanguage=EN\n"), u"english"},
                    SelectionCase{"Chinese", Utf16File(u"[ChangeLanguage]\nLanguage=CN\n"), u"chinese"},
                    SelectionCase{"LowerCaseCodeIsNotChinese", Utf16File(u"[ChangeLanguage]\nLanguage=cn\n"), u"spanish"},
                    SelectionCase{"SingleLineWithoutHeader", Utf16File(u"EN\n"), u"english"},
                    SelectionCase{"SecondLineWithoutEqualsIsTheCode", Utf16File(u"[ChangeLanguage]\nCN"), u"chinese"},
                    SelectionCase{"EqualsLastMakesTheWholeLineTheCode", Utf16File(u"[ChangeLanguage]\nEN=\n"), u"spanish"},
                    SelectionCase{"EqualsFirstMakesTheWholeLineTheCode", Utf16File(u"[ChangeLanguage]\n=EN\n"), u"spanish"},
                    SelectionCase{"OnlyTheFirstEqualsSplits", Utf16File(u"[ChangeLanguage]\nA=EN=B\n"), u"spanish"},
                    SelectionCase{"HeaderOnly", Utf16File(u"[ChangeLanguage]\n"), u"spanish"},
                    SelectionCase{"CarriageReturnLines", Utf16File(u"[ChangeLanguage]\r\nLanguage=EN\r\n"), u"spanish"},
                    SelectionCase{"EmptyFile", std::string("\xFF\xFE"), u"spanish"},
                    SelectionCase{"NoSelectionFile", "", u"spanish"}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

class LanguageFileRead : public testing::Test {
protected:
    bool Read(std::u16string_view text, float scale = 1.0f)
    {
        const auto path = folder_.Path() / "Lan_EN.txt";
        WriteBytes(path, Utf16File(text));
        return ReadLanguageFile(path, texts_, scale);
    }

    TempFolder folder_;
    UiTextTable texts_;
};

TEST_F(LanguageFileRead, ALastLineWithoutLineFeedIsRead)
{
    EXPECT_TRUE(Read(u"[Setting]\n4=OK\n5=Cancel"));
    EXPECT_EQ(texts_.Text(5), u"Cancel");
}

TEST_F(LanguageFileRead, TheTextIsEverythingAfterTheFirstEquals)
{
    EXPECT_TRUE(Read(u"[Setting]\n7=Save=Now\n"));
    EXPECT_EQ(texts_.Text(7), u"Save=Now");
}

TEST_F(LanguageFileRead, ANumberPartThatIsNoNumberSetsEntryZero)
{
    EXPECT_TRUE(Read(u"[Setting]\nabc=Name\n"));
    EXPECT_EQ(texts_.Text(0), u"Name");
}

TEST_F(LanguageFileRead, ALaterLineReplacesAnEarlierOne)
{
    EXPECT_TRUE(Read(u"[Setting]\n9=first\n9=second\n"));
    EXPECT_EQ(texts_.Text(9), u"second");
}

TEST_F(LanguageFileRead, NumbersOutsideTheTableAreIgnored)
{
    EXPECT_TRUE(Read(u"[Setting]\n500=x\n-1=y\n99999999999999999999=z\n4294967297=w\n499=last\n"));
    EXPECT_EQ(texts_.Text(499), u"last");
    EXPECT_EQ(texts_.Text(1), u"");
    EXPECT_EQ(texts_.Text(0), u"");
}

TEST_F(LanguageFileRead, AMalformedLineStopsTheReadKeepsEarlierTextsAndTheFont)
{
    for (std::u16string_view bad : {u"\n", u"=x\n", u"x=\n", u"noequals\n"}) {
        texts_.Clear();
        EXPECT_FALSE(Read(u"[Setting]\n0=English\n" + std::u16string(bad) + u"2=later\n", 1.5f));
        EXPECT_EQ(texts_.Text(0), u"English");
        EXPECT_EQ(texts_.Text(2), u"");
        EXPECT_EQ(texts_.Font(), UiFont{});
    }
}

TEST_F(LanguageFileRead, AWrongHeaderOrAMissingFileReadsNothing)
{
    EXPECT_FALSE(Read(u"[setting]\n1=x\n"));
    EXPECT_EQ(texts_.Text(1), u"");
    EXPECT_FALSE(ReadLanguageFile(folder_.Path() / "missing.txt", texts_, 1.0f));
    EXPECT_EQ(texts_.Font(), UiFont{});
}

struct FontCase {
    const char* name;
    std::u16string_view languageName;
    float scale;
    UiFont expected;
};

class UiFontRule : public testing::TestWithParam<FontCase> {};

TEST_P(UiFontRule, FollowsTheLanguageAndTheScale)
{
    TempFolder folder;
    const auto path = folder.Path() / "Lan.txt";
    WriteBytes(path, Utf16File(u"[Setting]\n0=" + std::u16string(GetParam().languageName) + u"\n"));
    UiTextTable texts;
    ASSERT_TRUE(ReadLanguageFile(path, texts, GetParam().scale));
    EXPECT_EQ(texts.Font(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, UiFontRule,
                         testing::Values(FontCase{"ChineseAtOneAndAHalf", u"中文", 1.5f, {u"宋体", 18, 134}},
                                         FontCase{"ChineseAtTwo", u"中文", 2.0f, {u"宋体", 24, 134}},
                                         FontCase{"EnglishAtOneAndAHalf", u"English", 1.5f, {u"Tahoma", 24, 1}},
                                         FontCase{"EnglishAtOne", u"English", 1.0f, {u"Tahoma", 16, 1}}),
                         [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });

TEST(InstallLanguageFiles, CopiesMissingFilesAndNeverOverwritesTheUsers)
{
    TempFolder program;
    TempFolder config;
    for (const char* name : {"Lan_EN.txt", "Lan.txt", "Lan_Sp.txt", "LanSetting.ini"})
        WriteBytes(program.Path() / name, std::string("shipped ") + name);
    WriteBytes(config.Path() / "LanSetting.ini", "mine");

    EXPECT_TRUE(InstallLanguageFiles(program.Path(), config.Path(), u"CN"));
    EXPECT_EQ(ReadBytes(config.Path() / "LanSetting.ini"), "mine");
    EXPECT_EQ(ReadBytes(config.Path() / "Lan.txt"), "shipped Lan.txt");

    WriteBytes(config.Path() / "Lan.txt", "edited");
    EXPECT_TRUE(InstallLanguageFiles(program.Path(), config.Path(), u"CN"));
    EXPECT_EQ(ReadBytes(config.Path() / "Lan.txt"), "edited");
}

TEST(InstallLanguageFiles, ALinkThatLeadsNowhereIsTheUsersAndNothingIsWrittenThroughIt)
{
    TempFolder program;
    TempFolder config;
    TempFolder outside;
    for (const char* name : {"Lan_EN.txt", "Lan.txt", "Lan_Sp.txt", "LanSetting.ini"})
        WriteBytes(program.Path() / name, std::string("shipped ") + name);
    std::filesystem::create_symlink(outside.Path() / "LanSetting.ini", config.Path() / "LanSetting.ini");

    EXPECT_TRUE(InstallLanguageFiles(program.Path(), config.Path(), u"SP"));
    EXPECT_TRUE(std::filesystem::is_symlink(config.Path() / "LanSetting.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

TEST(InstallLanguageFiles, ReportsFilesItCouldNotProvide)
{
    TempFolder program;
    TempFolder config;
    WriteBytes(program.Path() / "Lan_EN.txt", "en");
    EXPECT_FALSE(InstallLanguageFiles(program.Path(), config.Path(), u"EN"));
    EXPECT_EQ(ReadBytes(config.Path() / "Lan_EN.txt"), "en");
    EXPECT_FALSE(std::filesystem::exists(config.Path() / "Lan.txt"));
}

TEST(InstallLanguageFiles, AFirstStartWritesTheSelectionOfItsLanguage)
{
    TempFolder program;
    TempFolder config;
    for (const char* name : {"Lan_EN.txt", "Lan.txt", "Lan_Sp.txt", "LanSetting.ini"})
        WriteBytes(program.Path() / name, std::string("shipped ") + name);

    EXPECT_TRUE(InstallLanguageFiles(program.Path(), config.Path(), u"CN"));
    EXPECT_EQ(ReadBytes(config.Path() / "LanSetting.ini"), Utf16File(u"[ChangeLanguage]\nLanguage=CN\n"));
    EXPECT_EQ(ReadLanguageSelection(config.Path() / "LanSetting.ini"), u"CN");
    EXPECT_EQ(ReadBytes(config.Path() / "Lan_Sp.txt"), "shipped Lan_Sp.txt");

    // Later starts keep it, whatever their locale says.
    EXPECT_TRUE(InstallLanguageFiles(program.Path(), config.Path(), u"SP"));
    EXPECT_EQ(ReadLanguageSelection(config.Path() / "LanSetting.ini"), u"CN");
}

TEST(LocaleLanguage, TheLocaleOfMessagesChoosesTheFirstStartLanguage)
{
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::u16string_view code;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", u"CN"},
        {nullptr, nullptr, "zh_TW", u"CN"},
        {nullptr, nullptr, "zh", u"CN"},
        {nullptr, nullptr, "es_ES.UTF-8", u"SP"},
        {nullptr, nullptr, "es_MX@euro", u"SP"},
        {nullptr, nullptr, "en_US.UTF-8", u"EN"},
        {nullptr, nullptr, "de_DE.UTF-8", u"EN"},
        {nullptr, nullptr, "C.UTF-8", u"EN"},
        {nullptr, nullptr, "POSIX", u"EN"},
        {nullptr, nullptr, "est_EE", u"EN"},
        {nullptr, nullptr, nullptr, u"EN"},
        {"", "", "", u"EN"},
        {nullptr, "es_AR.UTF-8", "zh_CN.UTF-8", u"SP"},
        {"zh_HK", "es_AR.UTF-8", "en_GB", u"CN"},
        {"", "zh_SG", "es_ES", u"CN"},
    };
    for (const auto& c : cases) {
        const std::string locale = MessagesLocale(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(LanguageCodeForLocale(locale), c.code) << locale;
    }
}

} // namespace
} // namespace tarvik
