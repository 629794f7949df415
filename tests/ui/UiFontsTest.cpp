/*
 * Checks the font specs built for controls and for the edit field. A control font takes its face,
 * height and character set from the language file's font, unless a height and face are passed. The
 * edit field font keeps about the same pixel height when the text scale changes, but it grows with
 * the UI scale. The fixture restores the settings stores and both scales after each test, since
 * they are shared state.
 */
#include "ui/UiFonts.h"

#include "settings/SettingsStores.h"
#include "ui/UiScale.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct UiFontsTest : ::testing::Test {
    ~UiFontsTest() override
    {
        ResetSettingsStores();
        SetUiScale(1.0f);
        SetTextScale(1.0);
    }
};

TEST_F(UiFontsTest, ControlFontsFollowTheLanguageFileAndKeepItsCharacterSet)
{
    // What the Chinese language file sets at scale 2.0.
    TheUiTexts().SetFont({u"宋体", 24, 134});
    // With no height or face passed, all three values come from the language file's font.
    const FontSpec control = ControlFont(TheUiTexts().Font());
    EXPECT_EQ(control.face, u"宋体");
    EXPECT_EQ(control.height, 24);
    EXPECT_EQ(control.charset, 134);
    // A passed height and face replace the language file's values, while its character set stays.
    const FontSpec tahoma = ControlFont(TheUiTexts().Font(), 32, u"Tahoma");
    EXPECT_EQ(tahoma.face, u"Tahoma");
    EXPECT_EQ(tahoma.height, 32);
    EXPECT_EQ(tahoma.charset, 134);
}

TEST_F(UiFontsTest, TheEditFieldKeepsItsPixelSizeOnDenserScreens)
{
    SetUiScale(1.0f);
    SetTextScale(1.0);
    const int at96 = EditFieldFont(TheUiTexts().Font()).height;
    EXPECT_EQ(at96, -13); // 10 points at 96 pixels per inch, as a character height
    SetTextScale(1.5);
    // A text scale of 1.5 leaves the height within one of the 96 pixels per inch value.
    EXPECT_NEAR(EditFieldFont(TheUiTexts().Font()).height, at96, 1);
    SetUiScale(2.0f);
    SetTextScale(1.0);
    // A UI scale of 2 doubles the height, within one for rounding.
    EXPECT_NEAR(EditFieldFont(TheUiTexts().Font()).height, 2 * at96, 1);
    EXPECT_EQ(EditFieldFont(TheUiTexts().Font()).face, u"Tahoma");
}

} // namespace
} // namespace tarvik
