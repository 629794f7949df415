/*
 * Drives the rapid-fire dialog headlessly and checks what its OK button reports to the owner
 * window, which notices it raises and when it stays open. Each test builds a CFireKeyDlg and runs
 * it modally through Play, with a script that fills the two edit fields, arms one expected
 * attention notice per text and clicks buttons. RecordingOwner collects the reports the dialog
 * posts, and the fixture's UI texts make the notices and the report label readable strings. The
 * tests cover the checks made on OK, the clamp timer, typing, Enter and Escape, the label, and
 * reopening.
 */
#include "dialogs/CFireKeyDlg.h"

#include "DialogFixture.h"

#include "dialogs/ChooserMessages.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvik::test {
namespace {

// Areas of the OK and close buttons in the dialog's own coordinates, which ClickAt aims at.
constexpr Rect kOk{350, 110, 419, 130};
constexpr Rect kClose{405, 4, 420, 19};

// Each test shares one owner window, whose reports are cleared per case, and one notices list that
// collects the text of every attention notice raised.
struct FireKeyDlgTest : DialogFixture {
    RecordingOwner owner{host};
    std::vector<std::u16string> notices;

    FireKeyDlgTest()
    {
        // Text 26 is the label carried in the report, 150 is the notice caption, and 174 to 176
        // are the three notice texts that the cases compare by value.
        TheUiTexts().SetText(26, u"Rapid Fire");
        TheUiTexts().SetText(150, u"Attention");
        TheUiTexts().SetText(174, u"first out of range");
        TheUiTexts().SetText(175, u"digits only");
        TheUiTexts().SetText(176, u"second out of range");
    }
};

// The lower bound refuses: 4 gives a notice and no report. The upper bound clamps: 300 is sent as
// 0xFF with a notice. Text parses from its leading digits, so "7x" is 7 and "60\r\n" is 0x3C,
// while a leading minus, a letter, a line break or an empty field is refused as not digits.
TEST_F(FireKeyDlgTest, OkTakesBothValuesOrRefusesThemWithTheirText)
{
    const std::u16string tenThousandNines(10000, u'9');
    struct Case {
        const char* name;
        std::u16string first;
        std::u16string second;
        // Holds the expected codes; the first byte is 0x30 in every sent case, followed by the
        // first and second values.
        std::optional<std::array<std::uint8_t, 3>> sent; // nothing: refused, the dialog stays
        std::vector<std::u16string> notices;
    } const cases[] = {
        {"4 is too small", u"4", u"0", std::nullopt, {u"first out of range"}},
        {"5 is the smallest", u"5", u"0", std::array<std::uint8_t, 3>{0x30, 0x05, 0x00}, {}},
        {"the starting values", u"50", u"0", std::array<std::uint8_t, 3>{0x30, 0x32, 0x00}, {}},
        {"255 and 255", u"255", u"255", std::array<std::uint8_t, 3>{0x30, 0xFF, 0xFF}, {}},
        {"300 first is stored as 255", u"300", u"1", std::array<std::uint8_t, 3>{0x30, 0xFF, 0x01},
         {u"first out of range"}},
        {"300 second is stored as 255", u"50", u"300", std::array<std::uint8_t, 3>{0x30, 0x32, 0xFF},
         {u"second out of range"}},
        {"20 digits saturate", u"12345678901234567890", u"99999999999999999999",
         std::array<std::uint8_t, 3>{0x30, 0xFF, 0xFF}, {u"first out of range", u"second out of range"}},
        {"10 000 digits saturate", tenThousandNines, u"7", std::array<std::uint8_t, 3>{0x30, 0xFF, 0x07},
         {u"first out of range"}},
        {"leading digits count", u"7x", u"3 ", std::array<std::uint8_t, 3>{0x30, 0x07, 0x03}, {}},
        {"pasted line breaks after the number", u"60\r\n", u"2\n", std::array<std::uint8_t, 3>{0x30, 0x3C, 0x02}, {}},
        {"-1 first", u"-1", u"0", std::nullopt, {u"digits only"}},
        {"-1 second", u"50", u"-1", std::nullopt, {u"digits only"}},
        {"letters", u"abc", u"0", std::nullopt, {u"digits only"}},
        {"empty first", u"", u"0", std::nullopt, {u"digits only"}},
        {"empty second", u"50", u"", std::nullopt, {u"digits only"}},
        {"a line break first", u"\r\n12", u"0", std::nullopt, {u"digits only"}},
    };
    // A fresh dialog per case, so no field text, timer or notice carries over between cases.
    for (const Case& c : cases) {
        owner.reports.clear();
        notices.clear();
        CFireKeyDlg dialog(platform, owner.window);
        const int result = Play(dialog, [&](WindowId w) {
            Field(w, 0).SetText(c.first);
            Field(w, 1).SetText(c.second);
            // One notice is armed per expected text, so "20 digits saturate" arms two, one for
            // each field.
            for (std::size_t i = 0; i < c.notices.size(); ++i)
                ExpectAttention(notices);
            // OK before the clamp timer ever ran.
            ClickAt(w, kOk);
            // A refused OK leaves the modal run going, so the script must end it with the close
            // button, which gives Cancel.
            if (!c.sent) {
                EXPECT_EQ(host.ActiveModalRuns(), 1) << c.name << ": refused, still open";
                ClickAt(w, kClose);
            }
        });
        // Compares the texts as well as their count and order, so a notice for the wrong field
        // fails here.
        EXPECT_EQ(notices, c.notices) << c.name;
        if (c.sent) {
            EXPECT_EQ(result, DialogResult::Ok) << c.name;
            ASSERT_EQ(owner.reports.size(), 1u) << c.name;
            EXPECT_EQ(owner.reports[0].message, ChooserMessage::RapidFireChosen) << c.name;
            EXPECT_EQ(owner.reports[0].block.text, u"Rapid Fire") << c.name;
            // The second and third bytes are the values as sent; for example 50 arrives as 0x32
            // and 255 or anything clamped arrives as 0xFF.
            EXPECT_EQ(owner.reports[0].block.codes, *c.sent) << c.name;
        } else {
            EXPECT_EQ(result, DialogResult::Cancel) << c.name;
            EXPECT_TRUE(owner.reports.empty()) << c.name;
        }
    }
}

// Without OK, a timer tick within 100 ms rewrites a field above 255 to "255" and says so once. It
// leaves values the OK check handles, such as 4 or a negative number, untouched.
TEST_F(FireKeyDlgTest, TheTimerPutsAValueAbove255BackTo255AndSaysSo)
{
    struct Case {
        const char* name;
        std::size_t field;
        std::u16string typed;
        std::u16string shown;
        std::vector<std::u16string> notices;
    } const cases[] = {
        {"second 300", 1, u"300", u"255", {u"second out of range"}},
        {"second 256", 1, u"256", u"255", {u"second out of range"}},
        {"second 255 stays", 1, u"255", u"255", {}},
        {"first 256", 0, u"256", u"255", {u"first out of range"}},
        {"first 4 is left to OK", 0, u"4", u"4", {}},
        {"negative is left to OK", 1, u"-300", u"-300", {}},
    };
    for (const Case& c : cases) {
        notices.clear();
        CFireKeyDlg dialog(platform, owner.window);
        Play(dialog, [&](WindowId w) {
            Field(w, c.field).SetText(c.typed);
            for (std::size_t i = 0; i < c.notices.size(); ++i)
                ExpectAttention(notices);
            // The first 100 ms lets the clamp run at least once before the field is read.
            host.Advance(100);
            EXPECT_EQ(Field(w, c.field).Text(), c.shown) << c.name;
            host.Advance(500); // said once, not again every 100 ms
            ClickAt(w, kClose);
        });
        EXPECT_EQ(notices, c.notices) << c.name;
        // Closing after a clamp must still report nothing; the clamp changes only the field.
        EXPECT_TRUE(owner.reports.empty()) << c.name << ": close sends nothing";
    }
}

// The fields start at "50" and "0", and the first is centred. Typed digits raise no notice, while
// a non-digit raises "digits only" but stays in the text, so "0" plus "12" plus "x" reads "012x".
TEST_F(FireKeyDlgTest, TypingANonDigitSaysDigitsOnlyAndKeepsTheCharacter)
{
    CFireKeyDlg dialog(platform, owner.window);
    Play(dialog, [&](WindowId w) {
        EXPECT_EQ(Field(w, 0).Text(), u"50");
        EXPECT_EQ(Field(w, 1).Text(), u"0");
        EXPECT_TRUE(Field(w, 0).Centred());
        Field(w, 1).Type(u"12");
        host.ProcessPending();
        EXPECT_TRUE(notices.empty()) << "digits are welcome";
        ExpectAttention(notices);
        Field(w, 1).Type(u"x");
        host.ProcessPending();
        EXPECT_EQ(notices, std::vector<std::u16string>{u"digits only"});
        EXPECT_EQ(Field(w, 1).Text(), u"012x");
        // Shows the one armed notice was used, so exactly one notice was raised for the typed "x".
        EXPECT_EQ(host.UnplayedModalScripts(), 0u);
        ClickAt(w, kClose);
    });
}

// KeyDown returns true for keys the dialog takes for itself; Return and Escape are taken without
// ending the dialog, while 'A' is left to the default handling.
TEST_F(FireKeyDlgTest, EnterAndEscapeAreSwallowedAndEndNothing)
{
    CFireKeyDlg dialog(platform, owner.window);
    const int result = Play(dialog, [&](WindowId w) {
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
        EXPECT_FALSE(host.KeyDown(w, 'A'));
        EXPECT_EQ(host.ActiveModalRuns(), 1);
        ClickAt(w, kClose);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_TRUE(owner.reports.empty());
}

// A trailing plus is cut from the label. When nothing is left, as with "" or "+", even OK sends no
// report.
TEST_F(FireKeyDlgTest, TheLabelLosesATrailingPlusAndAMissingLabelSendsNothing)
{
    struct Case {
        std::u16string text;
        std::size_t reports;
        std::u16string label;
    } const cases[] = {{u"Rapid Fire+", 1, u"Rapid Fire"}, {u"", 0, u""}, {u"+", 0, u""}};
    for (const Case& c : cases) {
        owner.reports.clear();
        TheUiTexts().SetText(26, c.text);
        CFireKeyDlg dialog(platform, owner.window);
        Play(dialog, [&](WindowId w) { ClickAt(w, kOk); });
        ASSERT_EQ(owner.reports.size(), c.reports);
        if (c.reports > 0) {
            EXPECT_EQ(owner.reports[0].block.text, c.label);
        }
    }
}

// Closing the dialog stops timer 1 and removes the edit fields of its window, so a new dialog
// starts at "50" and OK sends the starting values 0x32 and 0x00.
TEST_F(FireKeyDlgTest, AClosedDialogReopensFreshAndItsTimerIsGone)
{
    WindowId first = kNoWindow;
    {
        CFireKeyDlg dialog(platform, owner.window);
        Play(dialog, [&](WindowId w) {
            first = w;
            Field(w, 0).SetText(u"9");
            ClickAt(w, kClose);
        });
    }
    // The window id from the first run is kept so its timer and fields can be checked after the
    // dialog object is gone.
    EXPECT_FALSE(host.TimerRunning(first, 1));
    EXPECT_TRUE(platform.EditFields(first).empty());
    CFireKeyDlg again(platform, owner.window);
    Play(again, [&](WindowId w) {
        EXPECT_EQ(Field(w, 0).Text(), u"50");
        ClickAt(w, kOk);
    });
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].block.codes, (std::array<std::uint8_t, 3>{0x30, 0x32, 0x00}));
}

} // namespace
} // namespace tarvik::test
