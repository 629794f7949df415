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

    int last() const { return table.EntryCount() - 1; }
    int indexOf(int resolution) const
    {
        for (int i = 0; i < table.EntryCount(); ++i) {
            if (table.Resolution(i) == resolution)
                return i;
        }
        ADD_FAILURE() << resolution << " is not in the table";
        return -1;
    }
    static const CSliderControl& slider(const CDlgBase& dialog)
    {
        return dynamic_cast<const CSliderControl&>(*dialog.FindControl(DpiValueControlId::Slider));
    }
};

TEST_F(DpiValueDlgTest, OkTakesTheFirstResolutionNotBelowTheTypedNumber)
{
    ASSERT_EQ(table.Resolution(0), 200);
    ASSERT_EQ(table.Resolution(last()), 10000);
    struct Case {
        const char* name;
        std::u16string typed;
        int resolution;
    } const cases[] = {
        {"1234 takes 1300", u"1234", 1300},
        {"an exact entry", u"5500", 5500},
        {"one above an entry takes the next", u"5501", table.Resolution(indexOf(5500) + 1)},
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
        CDPIValueSettingDlg dialog(platform, kNoWindow, table, 5);
        const int result = play(dialog, [&](WindowId w) {
            field(w).setText(c.typed);
            clickAt(w, kOk);
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        EXPECT_EQ(dialog.Index(), indexOf(c.resolution)) << c.name;
    }
}

TEST_F(DpiValueDlgTest, EnterAppliesTheTypedNumberAndEscapeDoesNothing)
{
    CDPIValueSettingDlg dialog(platform, kNoWindow, table, 0);
    const int result = play(dialog, [&](WindowId w) {
        EXPECT_EQ(OpenDialogs().At(0), w);
        EXPECT_EQ(field(w).text(), u"200");
        EXPECT_TRUE(field(w).focused());
        field(w).setText(u"1234");
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
        EXPECT_EQ(field(w).text(), u"1300");
        EXPECT_EQ(slider(dialog).CurrentIndex(), indexOf(1300));
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
        EXPECT_EQ(host.ActiveModalRuns(), 1) << "neither key ends the dialog";
        clickAt(w, kClose);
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
        const int start = c.start < 0 ? last() : c.start;
        const int expected = c.expected < 0 ? last() : c.expected;
        CDPIValueSettingDlg dialog(platform, kNoWindow, table, start);
        play(dialog, [&](WindowId w) {
            EXPECT_TRUE(host.KeyDown(w, c.key)) << c.name << ": the caret never moves";
            EXPECT_EQ(dialog.ShownIndex(), expected) << c.name;
            EXPECT_EQ(field(w).text(), DecimalText(table.Resolution(expected))) << c.name;
            clickAt(w, kOk);
        });
        EXPECT_EQ(dialog.Index(), expected) << c.name;
    }
}

TEST_F(DpiValueDlgTest, DraggingPastTheEndGivesTheLastEntryAndTheFieldFollowsEveryStep)
{
    CDPIValueSettingDlg dialog(platform, kNoWindow, table, 0);
    std::vector<int> steps;
    play(dialog, [&](WindowId w) {
        const Rect thumb = slider(dialog).ThumbRect();
        Point p{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        host.mouseMove(w, p);
        host.MouseDown(w, p);
        for (const int x : {120, 200, 300, 420, 600}) {
            host.mouseMove(w, {x, p.y + 30}, MouseFlags::LeftButton); // off the slider, below it
            steps.push_back(dialog.ShownIndex());
            EXPECT_EQ(field(w).text(), DecimalText(table.Resolution(steps.back())));
        }
        host.MouseUp(w, {600, p.y + 30});
        clickAt(w, kOk);
    });
    EXPECT_EQ(dialog.Index(), last());
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_GT(steps[0], 0) << "the thumb left its start with the pointer";
    EXPECT_LT(steps[1], steps[2]);
    EXPECT_EQ(steps[3], last());
    EXPECT_EQ(steps[4], last());
}

TEST_F(DpiValueDlgTest, AWobbleWhilePressingOkKeepsTheTypedNumber)
{
    CDPIValueSettingDlg dialog(platform, kNoWindow, table, 0);
    play(dialog, [&](WindowId w) {
        field(w).setText(u"1234");
        const Point ok = centre(kOk);
        host.mouseMove(w, ok);
        host.MouseDown(w, ok);
        host.mouseMove(w, {ok.x + 2, ok.y + 1}, MouseFlags::LeftButton);
        host.mouseMove(w, {ok.x - 1, ok.y}, MouseFlags::LeftButton);
        EXPECT_EQ(field(w).text(), u"1234");
        host.MouseUp(w, {ok.x - 1, ok.y});
    });
    EXPECT_EQ(dialog.Index(), indexOf(1300));
}

TEST_F(DpiValueDlgTest, TheStartIndexIsClampedIntoTheTable)
{
    for (const auto& [start, shown] : {std::pair{-3, 0}, std::pair{999, -1}, std::pair{7, 7}}) {
        const int expected = shown < 0 ? last() : shown;
        CDPIValueSettingDlg dialog(platform, kNoWindow, table, start);
        EXPECT_EQ(dialog.Index(), expected);
        play(dialog, [&](WindowId w) {
            EXPECT_EQ(slider(dialog).CurrentIndex(), expected);
            EXPECT_EQ(field(w).text(), DecimalText(table.Resolution(expected)));
            clickAt(w, kClose);
        });
    }
}

TEST_F(DpiValueDlgTest, ATableWithoutAChoiceNeverOpens)
{
    const SensorDpiTable empty;
    CDPIValueSettingDlg dialog(platform, kNoWindow, empty, 0);
    // No modal script: a dialog that opened would fail the test.
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    EXPECT_EQ(dialog.Index(), 0);
    EXPECT_EQ(OpenDialogs().Count(), 0);
}

} // namespace
} // namespace tarvik::test
