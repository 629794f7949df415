/*
 * Plays CDPIValueSettingDlg over a SensorDpiTable built for one sensor. It checks how typed text,
 * Enter, arrows, slider drags and the start index choose an entry. The edit field and the slider
 * are kept in step. ShownIndex follows what they show, while Index is what OK hands back; closing
 * leaves Index at its start. Each case builds a fresh dialog and a Play script that ends it.
 */
#include "dialogs/CDPIValueSettingDlg.h"

#include "DialogFixture.h"

#include "device/SensorDpiTable.h"
#include "dialogs/DialogIds.h"
#include "platform/VirtualKeys.h"
#include "textfile/NumberText.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/controls/CSliderControl.h"

#include <string>
#include <vector>

namespace tarvik::test {
namespace {

constexpr Rect kOk{350, 110, 419, 130};
constexpr Rect kClose{405, 4, 420, 19};

struct DpiValueDlgTest : DialogFixture {
    SensorDpiTable table;

    DpiValueDlgTest() { table.Build(0x3325); }

    // Index of the table's final entry.
    int Last() const { return table.EntryCount() - 1; }
    // Linear search for an exact resolution. A miss records a failure and returns -1, which then
    // fails the caller's comparison instead of stopping the test.
    int IndexOf(int resolution) const
    {
        for (int i = 0; i < table.EntryCount(); ++i) {
            if (table.Resolution(i) == resolution)
                return i;
        }
        ADD_FAILURE() << resolution << " is not in the table";
        return -1;
    }
    static const CSliderControl& Slider(const CDlgBase& dialog)
    {
        return dynamic_cast<const CSliderControl&>(*dialog.FindControl(DpiValueControlId::Slider));
    }
};

TEST_F(DpiValueDlgTest, OkTakesTheFirstResolutionNotBelowTheTypedNumber)
{
    // The cases below rely on the table's ends being 200 and 10000.
    ASSERT_EQ(table.Resolution(0), 200);
    ASSERT_EQ(table.Resolution(Last()), 10000);
    // Text that reads as no number, zero or a negative falls to the first entry, 200. Anything
    // above the top, however long, takes the last entry, 10000. Trailing line breaks and leading
    // blanks are ignored.
    struct Case {
        const char* name;
        std::u16string typed;
        int resolution;
    } const cases[] = {
        {"1234 takes 1300", u"1234", 1300},
        {"an exact entry", u"5500", 5500},
        {"one above an entry takes the next", u"5501", table.Resolution(IndexOf(5500) + 1)},
        {"0", u"0", 200},
        {"empty", u"", 200},
        {"letters", u"abc", 200},
        {"negative", u"-5", 200},
        {"99999", u"99999", 10000},
        {"20 digits", u"12345678901234567890", 10000},
        {"10 000 digits", std::u16string(10000, u'9'), 10000},
        {"a pasted line break", u"800\r\n", 800},
        {"blanks before the number", u"  1234", 1300},
        {"only blanks", u"   ", 200},
    };
    for (const Case& c : cases) {
        // The start index 5 has no effect on the outcome, because OK applies the typed text
        // whatever entry was shown.
        CDPIValueSettingDlg dialog(platform, kNoWindow, table, 5);
        const int result = Play(dialog, [&](WindowId w) {
            Field(w).SetText(c.typed);
            ClickAt(w, kOk);
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        EXPECT_EQ(dialog.Index(), IndexOf(c.resolution)) << c.name;
    }
}

TEST_F(DpiValueDlgTest, EnterAppliesTheTypedNumberAndEscapeDoesNothing)
{
    CDPIValueSettingDlg dialog(platform, kNoWindow, table, 0);
    // Enter rounds the typed number up to an entry and shows it in both field and slider, but
    // leaves the dialog open; only the close button ends it.
    const int result = Play(dialog, [&](WindowId w) {
        EXPECT_EQ(OpenDialogs().At(0), w);
        EXPECT_EQ(Field(w).Text(), u"200");
        EXPECT_TRUE(Field(w).Focused());
        Field(w).SetText(u"1234");
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
        EXPECT_EQ(Field(w).Text(), u"1300");
        EXPECT_EQ(Slider(dialog).CurrentIndex(), IndexOf(1300));
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
        EXPECT_EQ(host.ActiveModalRuns(), 1) << "neither key ends the dialog";
        ClickAt(w, kClose);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_EQ(dialog.Index(), 0) << "closing hands nothing back";
}

TEST_F(DpiValueDlgTest, ArrowsStepThroughTheTableAndStopAtItsEnds)
{
    struct Case {
        const char* name;
        int start;
        int key;
        int expected;
    } const cases[] = {
        {"Right", 3, VirtualKey::Right, 4},
        {"Left", 3, VirtualKey::Left, 2},
        {"Right at the end", -1, VirtualKey::Right, -1},
        {"Left at the start", 0, VirtualKey::Left, 0},
    };
    for (const Case& c : cases) {
        // -1 stands for the last index, which is known only once the table is built.
        const int start = c.start < 0 ? Last() : c.start;
        const int expected = c.expected < 0 ? Last() : c.expected;
        CDPIValueSettingDlg dialog(platform, kNoWindow, table, start);
        Play(dialog, [&](WindowId w) {
            EXPECT_TRUE(host.KeyDown(w, c.key)) << c.name << ": the caret never moves";
            EXPECT_EQ(dialog.ShownIndex(), expected) << c.name;
            EXPECT_EQ(Field(w).Text(), DecimalText(table.Resolution(expected))) << c.name;
            ClickAt(w, kOk);
        });
        EXPECT_EQ(dialog.Index(), expected) << c.name;
    }
}

TEST_F(DpiValueDlgTest, DraggingPastTheEndGivesTheLastEntryAndTheFieldFollowsEveryStep)
{
    CDPIValueSettingDlg dialog(platform, kNoWindow, table, 0);
    std::vector<int> steps;
    Play(dialog, [&](WindowId w) {
        // The press starts at the thumb's centre so that the drag grabs the thumb.
        const Rect thumb = Slider(dialog).ThumbRect();
        Point p{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        host.MouseMove(w, p);
        host.MouseDown(w, p);
        // The positions move right while staying 30 pixels below the slider, so the thumb must
        // keep following the pointer after it leaves the control. The last two positions lie past
        // its end.
        for (const int x : {120, 200, 300, 420, 600}) {
            host.MouseMove(w, {x, p.y + 30}, MouseFlags::LeftButton); // off the slider, below it
            steps.push_back(dialog.ShownIndex());
            EXPECT_EQ(Field(w).Text(), DecimalText(table.Resolution(steps.back())));
        }
        host.MouseUp(w, {600, p.y + 30});
        ClickAt(w, kOk);
    });
    // Releasing off the control keeps the dragged entry, so OK takes the last one.
    EXPECT_EQ(dialog.Index(), Last());
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_GT(steps[0], 0) << "the thumb left its start with the pointer";
    EXPECT_LT(steps[1], steps[2]);
    EXPECT_EQ(steps[3], Last());
    EXPECT_EQ(steps[4], Last());
}

TEST_F(DpiValueDlgTest, AWobbleWhilePressingOkKeepsTheTypedNumber)
{
    CDPIValueSettingDlg dialog(platform, kNoWindow, table, 0);
    Play(dialog, [&](WindowId w) {
        Field(w).SetText(u"1234");
        // Moves of a pixel or two while the button is held must not touch the field. The release
        // over OK then applies 1234, which rounds up to 1300.
        const Point ok = Centre(kOk);
        host.MouseMove(w, ok);
        host.MouseDown(w, ok);
        host.MouseMove(w, {ok.x + 2, ok.y + 1}, MouseFlags::LeftButton);
        host.MouseMove(w, {ok.x - 1, ok.y}, MouseFlags::LeftButton);
        EXPECT_EQ(Field(w).Text(), u"1234");
        host.MouseUp(w, {ok.x - 1, ok.y});
    });
    EXPECT_EQ(dialog.Index(), IndexOf(1300));
}

TEST_F(DpiValueDlgTest, TheStartIndexIsClampedIntoTheTable)
{
    // -3 clamps to 0, 999 to the last entry, and 7 stays 7; a `shown` of -1 again means the last
    // index.
    for (const auto& [start, shown] : {std::pair{-3, 0}, std::pair{999, -1}, std::pair{7, 7}}) {
        const int expected = shown < 0 ? Last() : shown;
        CDPIValueSettingDlg dialog(platform, kNoWindow, table, start);
        // The clamp happens at construction, so Index is already right before the dialog runs.
        EXPECT_EQ(dialog.Index(), expected);
        Play(dialog, [&](WindowId w) {
            EXPECT_EQ(Slider(dialog).CurrentIndex(), expected);
            EXPECT_EQ(Field(w).Text(), DecimalText(table.Resolution(expected)));
            ClickAt(w, kClose);
        });
    }
}

TEST_F(DpiValueDlgTest, ATableWithoutAChoiceNeverOpens)
{
    const SensorDpiTable empty;
    CDPIValueSettingDlg dialog(platform, kNoWindow, empty, 0);
    // No modal script: a dialog that opened would fail the test.
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    // The start index 0 is kept as given, and no dialog was registered as open.
    EXPECT_EQ(dialog.Index(), 0);
    EXPECT_EQ(OpenDialogs().Count(), 0);
}

} // namespace
} // namespace tarvik::test
