#include "ProfileDefaults.h"
#include "ProfileFile.h"
#include "SettingsTestSupport.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvik {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::Utf16File;
using test::WriteBytes;

const std::filesystem::path kFixtures = TARVIK_FIXTURE_DIR;

ProfileSettings DefaultProfile()
{
    ProfileSettings profile;
    ResetProfileToDefaults(profile, 0, test::NamedTexts(), 0x3325);
    return profile;
}

// Every field differs from its default; names hold "=" or are empty; the buttons' macros carry
// actions beyond their counts.
ProfileSettings ProfileWithEveryFieldChanged()
{
    ProfileSettings profile = DefaultProfile();
    for (std::size_t i = 0; i < kGeneralEntryCount; ++i)
        profile.general[i] = {u"Key" + std::u16string(1, static_cast<char16_t>(u'A' + i)),
                              u"v=" + std::u16string(i, u'x')};
    profile.general[3].value.clear();
    SetProfileName(profile, u"Mine = best");
    for (std::size_t b = 0; b < kButtonCount; ++b) {
        ButtonAssignment& button = profile.buttons[b];
        button.Name = b == 2 ? u"" : u"Fn=" + std::u16string(b, u'*');
        button.Value = {static_cast<std::uint8_t>(0xA0 + b), static_cast<std::uint8_t>(0xFF - b), 0x7F};
        button.MacroKeyIndex = 4000000000u + static_cast<std::uint32_t>(b);
        button.MacroKey.name = b == 4 ? u"" : u"M=" + std::u16string(b, u'#');
        for (std::size_t slot = 0; slot < 8 * (b + 1); ++slot)
            EXPECT_TRUE(button.MacroKey.SetAction(
                slot * 40 % kMacroActionSlots,
                MacroAction{{static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(b), 0xEE, 0x01}}));
        button.MacroKey.SetMacroActionNum(static_cast<std::uint32_t>(b));
        // The file carries no command count; a read counts it.
        button.MacroKey.MacroCommandActionNum = button.MacroKey.CountCommandActions();
    }
    profile.PollingRateName = u"1000Hz";
    profile.PollingRateValue = {3, 1, 2};
    profile.Lighting1OffOn = 0x80;
    profile.Lighting1Name = u"";
    profile.Lighting1ModeValue = {9, 8, 7};
    for (std::size_t mode = 0; mode < kLightingModeCount; ++mode) {
        profile.Lighting1Speed[mode] = static_cast<std::uint8_t>(0x10 + mode);
        profile.Lighting1Brightness[mode] = static_cast<std::uint8_t>(0x20 + mode);
        profile.Lighting1Direction[mode] = static_cast<std::uint8_t>(0x30 + mode);
        for (std::size_t slot = 0; slot < kColorSlotCount; ++slot) {
            profile.Lighting1ColorSelected[mode][slot] = static_cast<std::uint8_t>(mode * 10 + slot);
            profile.Lighting1FixedColor[mode][slot] = 0x00ABCDEFu - static_cast<ColorRef>(mode * 4099 + slot * 31);
        }
    }
    profile.Lighting2OffOn = 1;
    profile.Lighting2Name = u"Zone=2";
    profile.Lighting2ModeValue = {4, 5, 6};
    profile.Lighting2Speed = 0xFE;
    profile.Lighting2Brightness = 0xFD;
    profile.Lighting2FixedColor = Rgb(1, 2, 3);
    profile.DPIOffOnFlagValue = 0xC1;
    profile.XYSetting = {0xFFFF, 0x1234, 0, 1, 2, 0x9F, 0xABCD, 7};
    profile.CurrentDPILevelValue = 7;
    for (std::size_t level = 0; level < kDpiLevelCount; ++level)
        profile.DPILevelIndication[level] = Rgb(static_cast<std::uint8_t>(level), 0x80, 0xFE);
    profile.AngleSnapValue = 1;
    profile.LiftDetectionValue = 0x33;
    return profile;
}

std::vector<std::u16string> DefaultFileLines()
{
    TempFolder folder;
    const auto path = folder.Path() / "p.psf";
    EXPECT_TRUE(WriteProfileFile(path, DefaultProfile()));
    const std::string bytes = ReadBytes(path);
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string JoinLines(const std::vector<std::u16string>& lines)
{
    std::u16string text;
    for (const std::u16string& line : lines)
        text += line + u"\n";
    return Utf16File(text);
}

// Index of the first line that starts with `prefix`.
std::size_t LineStarting(const std::vector<std::u16string>& lines, std::u16string_view prefix)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::u16string_view(lines[i]).substr(0, prefix.size()) == prefix)
            return i;
    ADD_FAILURE() << "no such line";
    return 0;
}

TEST(ProfileFile, DefaultProfileIsWrittenByteForByteAsTheFixture)
{
    TempFolder folder;
    const auto path = folder.Path() / "default0.psf";
    ASSERT_TRUE(WriteProfileFile(path, DefaultProfile()));
    EXPECT_EQ(ReadBytes(path), ReadBytes(kFixtures / "default-profile.psf"));
    EXPECT_EQ(DefaultFileLines().size(), 105u);
}

TEST(ProfileFile, ReadingTheFixtureGivesTheDefaultProfile)
{
    ProfileSettings read;
    ASSERT_TRUE(ReadProfileFile(kFixtures / "default-profile.psf", read));
    EXPECT_EQ(read, DefaultProfile());
}

TEST(ProfileFile, SavedAndLoadedAgainReproducesEveryField)
{
    TempFolder folder;
    const auto path = folder.Path() / "all.psf";
    const ProfileSettings written = ProfileWithEveryFieldChanged();
    ASSERT_TRUE(WriteProfileFile(path, written));
    ProfileSettings read;
    ASSERT_TRUE(ReadProfileFile(path, read));
    EXPECT_EQ(read, written);
}

TEST(ProfileFile, FieldsTheFileDoesNotCarryKeepTheirValues)
{
    TempFolder folder;
    const auto path = folder.Path() / "p.psf";
    ASSERT_TRUE(WriteProfileFile(path, DefaultProfile()));
    ProfileSettings read;
    read.buttons[3].MacroKey.MacroKeyLoopType = 4;
    read.buttons[3].MacroKey.MacroKeyLoopNum = 9;
    ASSERT_TRUE(ReadProfileFile(path, read));
    EXPECT_EQ(read.buttons[3].MacroKey.MacroKeyLoopType, 4);
    EXPECT_EQ(read.buttons[3].MacroKey.MacroKeyLoopNum, 9);
}

using LineEdit = std::function<void(std::vector<std::u16string>&)>;

struct LoadCase {
    const char* name;
    LineEdit edit;
    bool loads;
};

class ProfileLoadCases : public testing::TestWithParam<LoadCase> {};

TEST_P(ProfileLoadCases, LoadsOrFailsByTheLineRules)
{
    std::vector<std::u16string> lines = DefaultFileLines();
    GetParam().edit(lines);
    TempFolder folder;
    const auto path = folder.Path() / "edited.psf";
    WriteBytes(path, JoinLines(lines));
    ProfileSettings read;
    EXPECT_EQ(static_cast<bool>(ReadProfileFile(path, read)), GetParam().loads);
}

LineEdit Replace(std::u16string_view prefix, std::u16string replacement)
{
    return [prefix, replacement](std::vector<std::u16string>& lines) { lines[LineStarting(lines, prefix)] = replacement; };
}

LineEdit ResizeAllAction(std::size_t length)
{
    return [length](std::vector<std::u16string>& lines) {
        std::u16string& line = lines[LineStarting(lines, u"\t\tAllAction=")];
        line.resize(std::u16string_view(u"\t\tAllAction=").size() + length, u'0');
    };
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileLoadCases,
    testing::Values(
        LoadCase{"Unchanged", [](auto&) {}, true},
        LoadCase{"HeaderInLowerCase", Replace(u"[Setting]", u"[setting]"), false},
        LoadCase{"AllActionOneShort", ResizeAllAction(2687), false},
        LoadCase{"AllActionOneLong", ResizeAllAction(2689), false},
        LoadCase{"TruncatedAfterTheLighting",
                 [](auto& lines) { lines.resize(LineStarting(lines, u"Key0Name=")); }, false},
        LoadCase{"LastLineMissing", [](auto& lines) { lines.pop_back(); }, false},
        LoadCase{"EmptyLineInTheMiddle",
                 [](auto& lines) { lines.insert(lines.begin() + 30, u""); }, false},
        LoadCase{"EmptyLineAfterTheLastButton", [](auto& lines) { lines.push_back(u""); }, true},
        LoadCase{"AnythingAfterTheLastButton", [](auto& lines) { lines.push_back(u"garbage"); }, true},
        LoadCase{"GeneralLineWithoutKey", Replace(u"PointerSpeed=", u"=5"), false},
        LoadCase{"GeneralLineWithoutEquals", Replace(u"PointerSpeed=", u"PointerSpeed"), false},
        LoadCase{"GeneralLineWithEmptyValue", Replace(u"PointerSpeed=", u"PointerSpeed="), true},
        LoadCase{"NameLineWithoutKey", Replace(u"PollingRateName=", u"=500HZ"), false},
        LoadCase{"MacroNameLineMayStartWithEquals", Replace(u"\tMacroKey0Name=", u"=Mine"), true},
        LoadCase{"MacroKeyIndexEmpty", Replace(u"\tMacroKeyIndex=", u"\tMacroKeyIndex="), false},
        LoadCase{"MacroActionNumEmpty", Replace(u"\t\tMacroActionNum=", u"\t\tMacroActionNum="), false},
        LoadCase{"HexLineWithoutKey", Replace(u"\tAngleSnapValue=", u"=00"), false},
        LoadCase{"HexDigitsThatAreNotHexReadAsZero", Replace(u"\tLighting1Speed=", u"\tLighting1Speed=zz"), true},
        LoadCase{"CarriageReturnLineEnds",
                 [](auto& lines) {
                     for (auto& line : lines)
                         line += u"\r";
                 },
                 false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(ProfileFile, AMissingFileDoesNotLoad)
{
    TempFolder folder;
    ProfileSettings read;
    EXPECT_FALSE(ReadProfileFile(folder.Path() / "missing.psf", read));
}

TEST(ProfileFile, AChangedKeyTextIsKeptAndWrittenBack)
{
    std::vector<std::u16string> lines = DefaultFileLines();
    lines[LineStarting(lines, u"PointerSpeed=")] = u"Speed=9";
    TempFolder folder;
    const auto path = folder.Path() / "edited.psf";
    WriteBytes(path, JoinLines(lines));
    ProfileSettings read;
    ASSERT_TRUE(ReadProfileFile(path, read));
    EXPECT_EQ(GeneralEntry(read, static_cast<std::size_t>(GeneralField::PointerSpeed), 0), u"Speed");
    EXPECT_EQ(GeneralNumber(read, GeneralField::PointerSpeed), 9);

    const auto saved = folder.Path() / "saved.psf";
    ASSERT_TRUE(WriteProfileFile(saved, read));
    EXPECT_EQ(ReadBytes(saved), JoinLines(lines));
}

TEST(ProfileFile, SeparatorsBetweenLightingValuesAreSkippedWhateverTheyAre)
{
    std::vector<std::u16string> lines = DefaultFileLines();
    lines[LineStarting(lines, u"\tLighting1Speed=")] = u"\tLighting1Speed=02x02y02z02 02-02_02=02:02.02";
    TempFolder folder;
    const auto path = folder.Path() / "edited.psf";
    WriteBytes(path, JoinLines(lines));
    ProfileSettings read;
    ASSERT_TRUE(ReadProfileFile(path, read));
    EXPECT_EQ(read.Lighting1Speed, (PerMode{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(ProfileFile, AnActionCountAboveTheSlotsIsCapped)
{
    std::vector<std::u16string> lines = DefaultFileLines();
    lines[LineStarting(lines, u"\t\tMacroActionNum=")] = u"\t\tMacroActionNum=5000";
    TempFolder folder;
    const auto path = folder.Path() / "edited.psf";
    WriteBytes(path, JoinLines(lines));
    ProfileSettings read;
    ASSERT_TRUE(ReadProfileFile(path, read));
    EXPECT_EQ(read.buttons[0].MacroKey.MacroActionNum(), kMacroActionSlots);
}

} // namespace
} // namespace tarvik
