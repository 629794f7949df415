/*
 * Exercises the free functions that build and edit a single ProfileSettings, with no files
 * involved. Most tests start from a default-constructed profile, reset it with the texts from
 * test::NamedTexts and sensor code 0x3325, and then inspect fields directly or through the
 * GeneralEntry and Button accessors. Because NamedTexts defines names only for a few button ids,
 * the lighting name and the first five profile numbers, the tests can tell text-table names from
 * counted fallback names. Further cases cover the sensor DPI table, numeric general entries stored
 * as text, and button assignments with and without a macro.
 */
#include "ProfileDefaults.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Name numbers 0 to 4 take the NamedTexts entries "Profile 1" to "Profile 5". Numbers with no text
// fall back to "Profile" plus the number plus one, with no space, so 5 gives "Profile6" and 99
// gives "Profile100". The missing space is what separates the two paths in the expectations.
TEST(ResetProfileToDefaults, NamesSlotsByTheirUiTextAndOtherNumbersByCounting)
{
    const UiTextTable texts = test::NamedTexts();
    struct Case {
        unsigned nameNumber;
        std::u16string expected;
    };
    for (const Case& c : {Case{0, u"Profile 1"}, Case{4, u"Profile 5"}, Case{5, u"Profile6"}, Case{99, u"Profile100"}}) {
        ProfileSettings profile;
        ResetProfileToDefaults(profile, c.nameNumber, texts, 0x3325);
        // Streaming the number names the failing case, because all four cases share this single
        // assertion.
        EXPECT_EQ(ProfileName(profile), c.expected) << c.nameNumber;
    }
}

TEST(ResetProfileToDefaults, SetsTheDocumentedDefaults)
{
    ProfileSettings profile;
    ResetProfileToDefaults(profile, 0, test::NamedTexts(), 0x3325);

    // Column 0 of a general entry is its key and column 1 its value, so entry 18 is the
    // KeyDebounce pair with the text "12".
    EXPECT_EQ(GeneralEntry(profile, 18, 0), u"KeyDebounce");
    EXPECT_EQ(GeneralEntry(profile, 18, 1), u"12");
    // Not every general entry gets a value by default: entry 1 is left with empty text.
    EXPECT_EQ(GeneralEntry(profile, 1, 1), u"");
    // The button name is the table text, and NamedTexts sets "DPI +" as text 42.
    EXPECT_EQ(profile.buttons[5].Name, u"DPI +");
    EXPECT_EQ(profile.buttons[3].Value, (KeyAssignment{0x10, 0x10, 0x00}));
    EXPECT_EQ(profile.buttons[7].Value, (KeyAssignment{0x60, 0x02, 0x00}));
    EXPECT_EQ(profile.PollingRateName, u"500HZ");
    EXPECT_EQ(profile.PollingRateValue, (ThreeBytes{2, 0, 0}));
    EXPECT_EQ(profile.Lighting1Name, u"Wave");
    // A PerMode holds ten values, one per lighting mode. Only mode 3 gets brightness 3, and only
    // mode 1 gets direction 1.
    EXPECT_EQ(profile.Lighting1Brightness, (PerMode{1, 1, 1, 3, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(profile.Lighting1Direction, (PerMode{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Mode 6 selects the first eight of its ten colours, while mode 8 selects none (checked
    // below).
    EXPECT_EQ(profile.Lighting1ColorSelected[6], (std::array<std::uint8_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(profile.Lighting1FixedColor[6][7], Rgb(0xFA, 0x46, 0xFF));
    EXPECT_EQ(profile.Lighting1FixedColor[7][1], Rgb(0xFA, 0x00, 0x6A));
    EXPECT_EQ(profile.Lighting1ColorSelected[8], (std::array<std::uint8_t, 10>{}));
    EXPECT_EQ(profile.Lighting2Name, u"Wave");
    // These eight levels are the DPI table for the sensor code passed to the reset.
    EXPECT_EQ(profile.XYSetting, (std::array<std::uint16_t, 8>{0x06, 0x0E, 0x16, 0x1E, 0x33, 0x3A, 0x3A, 0x32}));
    EXPECT_EQ(profile.DPILevelIndication[1], Rgb(0, 0, 0xFF));
}

// A reset must also drop a macro assigned earlier, including its name and index, not just the
// button's value.
TEST(ResetProfileToDefaults, EmptiesEveryButtonMacro)
{
    ProfileSettings profile;
    MacroKey macro;
    macro.name = u"Old";
    ASSERT_TRUE(macro.InsertAction(0, MacroAction{{0x41, 0, 0, 0}}));
    // The button is given a one-action macro first, so that the checks below prove the reset
    // cleared something.
    ASSERT_TRUE(SetButtonAssignment(profile, 2, u"Macro", {0x90, 0, 0}, &macro));
    ResetProfileToDefaults(profile, 0, test::NamedTexts(), 0x3325);
    EXPECT_EQ(profile.buttons[2].MacroKey.MacroActionNum(), 0u);
    EXPECT_EQ(profile.buttons[2].MacroKey.name, u"");
    EXPECT_EQ(profile.buttons[2].MacroKeyIndex, 0u);
}

// The second call replaces all eight levels written by the first, so no level from the earlier
// sensor's table survives.
TEST(ApplySensorDpiDefaults, UsesTheSensorsTable)
{
    ProfileSettings profile;
    ApplySensorDpiDefaults(profile, 0x3335);
    EXPECT_EQ(profile.XYSetting[5], 0x9F);
    ApplySensorDpiDefaults(profile, 0x3212);
    EXPECT_EQ(profile.XYSetting, (std::array<std::uint16_t, 8>{0x06, 0x0A, 0x0E, 0x16, 0x21, 0x0C, 0x0C, 0x0C}));
}

TEST(ApplySensorDpiDefaults, UnknownSensorKeepsTheLevelsButResetsTheRestOfTheGroup)
{
    ProfileSettings profile;
    // Every field in the DPI group starts from a non-default value, so each reset below is
    // observable.
    profile.XYSetting = {1, 2, 3, 4, 5, 6, 7, 8};
    profile.DPIOffOnFlagValue = 0x01;
    profile.CurrentDPILevelValue = 5;
    profile.DPILevelIndication.fill(0x123456);
    profile.AngleSnapValue = 1;
    profile.LiftDetectionValue = 9;
    ApplySensorDpiDefaults(profile, 0x1234);
    // With no table for the code, the levels stay as they were, but the flag, current level, level
    // colours, angle snap and lift detection still return to their defaults.
    EXPECT_EQ(profile.XYSetting, (std::array<std::uint16_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(profile.DPIOffOnFlagValue, 0x3F);
    EXPECT_EQ(profile.CurrentDPILevelValue, 1);
    EXPECT_EQ(profile.DPILevelIndication[0], Rgb(0xFF, 0, 0));
    EXPECT_EQ(profile.AngleSnapValue, 0);
    EXPECT_EQ(profile.LiftDetectionValue, 2);
}

// name becomes the test-name suffix, and stored is the expected text in the value column of the
// field's general entry.
struct SetterCase {
    const char* name;
    GeneralField field;
    int argument;
    std::u16string_view stored;
};

class SetGeneralNumberCases : public testing::TestWithParam<SetterCase> {};

TEST_P(SetGeneralNumberCases, StoresTheDecimalTextByTheFieldsRule)
{
    ProfileSettings profile;
    SetGeneralNumber(profile, GetParam().field, GetParam().argument);
    // The GeneralField value doubles as the general entry index.
    EXPECT_EQ(GeneralEntry(profile, static_cast<std::size_t>(GetParam().field), 1), GetParam().stored);
}

// PowerDownTime and KeyDebounce store the argument as given, negatives included.
// AccelerationEnable and ScrollWheelPageEnable store "1" for -1 and 7 and "0" for 0. MotionWakeup
// and MoveLightingOnOffMode give "0" for -1 and "1" for 2.
INSTANTIATE_TEST_SUITE_P(
    Fields, SetGeneralNumberCases,
    testing::Values(SetterCase{"PowerDownTimeUnchanged", GeneralField::PowerDownTime, 30, u"30"},
                    SetterCase{"KeyDebounceUnchanged", GeneralField::KeyDebounce, -4, u"-4"},
                    SetterCase{"AccelerationMinusOneIsOn", GeneralField::AccelerationEnable, -1, u"1"},
                    SetterCase{"AccelerationZeroIsOff", GeneralField::AccelerationEnable, 0, u"0"},
                    SetterCase{"PageScrollSevenIsOn", GeneralField::ScrollWheelPageEnable, 7, u"1"},
                    SetterCase{"MotionWakeupMinusOneIsOff", GeneralField::MotionWakeup, -1, u"0"},
                    SetterCase{"MotionWakeupTwoIsOn", GeneralField::MotionWakeup, 2, u"1"},
                    SetterCase{"MoveLightingMinusOneIsOff", GeneralField::MoveLightingOnOffMode, -1, u"0"}),
    [](const testing::TestParamInfo<SetterCase>& info) { return info.param.name; });

// Index 20 is past the general entries and button 8 is past the eight buttons 0 to 7. The
// accessors answer these with empty text or nullptr, and the setter with false.
TEST(ProfileSettings, PositionsAndButtonsOutsideTheModelGiveNothing)
{
    ProfileSettings profile;
    ResetProfileToDefaults(profile, 0, test::NamedTexts(), 0x3325);
    EXPECT_EQ(GeneralEntry(profile, 20, 0), u"");
    EXPECT_EQ(GeneralEntry(profile, 20, 1), u"");
    EXPECT_EQ(Button(profile, 8), nullptr);
    EXPECT_NE(Button(profile, 7), nullptr);
    EXPECT_FALSE(SetButtonAssignment(profile, 8, u"x", {}, nullptr));
}

// Passing a macro copies both its actions and its MacroKeyIndex into the button. Passing nullptr
// empties the macro's actions but leaves the index at 42.
TEST(SetButtonAssignment, AMacroSetsTheButtonsIndexAndNoMacroKeepsIt)
{
    ProfileSettings profile;
    MacroKey macro;
    macro.MacroKeyIndex = 42;
    macro.name = u"Burst";
    ASSERT_TRUE(macro.InsertAction(0, MacroAction{{0x41, 0, 0, 0}}));

    ASSERT_TRUE(SetButtonAssignment(profile, 1, u"Burst", {0x90, 0, 0}, &macro));
    EXPECT_EQ(profile.buttons[1].MacroKeyIndex, 42u);
    EXPECT_EQ(profile.buttons[1].MacroKey.name, u"Burst");
    EXPECT_EQ(profile.buttons[1].MacroKey.MacroActionNum(), 1u);

    ASSERT_TRUE(SetButtonAssignment(profile, 1, u"Right", {0x10, 0x02, 0}, nullptr));
    EXPECT_EQ(profile.buttons[1].Name, u"Right");
    EXPECT_EQ(profile.buttons[1].Value, (KeyAssignment{0x10, 0x02, 0}));
    EXPECT_EQ(profile.buttons[1].MacroKeyIndex, 42u);
    EXPECT_EQ(profile.buttons[1].MacroKey.MacroActionNum(), 0u);
}

} // namespace
} // namespace tarvik
