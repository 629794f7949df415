// The DPI level bars: the fill rises with the index, a press on the draggable bar sets the index
// from the pointer's height and a drag follows it, and the display-only bar reports clicks but
// keeps its index.

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CDPIValueShowControl.h"
#include "ui/controls/CVerticalSliderControl.h"

namespace tarvik::test {
namespace {

constexpr unsigned kSliderId = 3280;
constexpr unsigned kShowId = 3300;
// 8 device pixels wide, 40 high: with 4 ticks every index is 10 rows.
constexpr Rect kBar{30, 20, 38, 60};
// Over the 40 rows of kBar, 4 ticks give 10 rows per index.
constexpr int kTicks = 4;
constexpr Size kBarPicture{8, 40};
// Both picture colours differ from each other and from the black background, so FillTop can find
// the fill from a single pixel.
constexpr ColorRef kBackgroundPicture = 0x303030;
constexpr ColorRef kFillPicture = 0x00C0FF;
constexpr char kBackgroundSkin[] = "skins/bar_background.png";
constexpr char kFillSkin[] = "skins/bar_fill.png";

struct DpiBarFixture : ControlFixture {
    DpiBarFixture()
    {
        // Runs after the base constructor has created the temporary folder and skins directory.
        WriteSolidPng(temp.Path() / kBackgroundSkin, kBarPicture, kBackgroundPicture);
        WriteSolidPng(temp.Path() / kFillSkin, kBarPicture, kFillPicture);
    }

    template <typename Bar>
    Bar& AddBar(unsigned id, const Rect& rect)
    {
        auto& bar = Add<Bar>(id, rect, kTicks);
        // EXPECT rather than ASSERT, so a picture that fails to load is reported but the bar is
        // still returned.
        EXPECT_TRUE(bar.SetBackgroundImage(kBackgroundSkin));
        EXPECT_TRUE(bar.SetFillImage(kFillSkin));
        return bar;
    }

    // The first row of the bar's column that shows the fill.
    int FillTop(CDpiBar& bar)
    {
        // Scans the bar's left column from the top; r.bottom means no fill is shown.
        const auto canvas = Drawn(bar);
        const Rect r = bar.GetRect();
        for (int y = r.top; y < r.bottom; ++y)
            if (canvas->Pixel({r.left, y}) == kFillPicture)
                return y;
        return r.bottom;
    }
};

TEST_F(DpiBarFixture, FillRisesOneStepPerIndex)
{
    auto& bar = AddBar<CDPIValueShowControl>(kShowId, kBar);
    for (int index = 0; index < kTicks; ++index) {
        bar.currentIndex = index;
        // Index i fills 10 * (i + 1) rows from the bottom: index 0 tops at 50 and index 3 at 20,
        // the full bar.
        EXPECT_EQ(FillTop(bar), kBar.bottom - 10 * (index + 1)) << "index " << index;
    }
    bar.currentIndex = 0;
    const auto canvas = Drawn(bar);
    EXPECT_EQ(canvas->Pixel({kBar.left, kBar.top}), kBackgroundPicture) << "the background shows above the fill";
}

TEST_F(DpiBarFixture, FillAtAScaleAboveOneStartsOnAnEvenHeight)
{
    // Overrides the fixture's scale of 1.0 for this test only, since the next fixture sets 1.0
    // again.
    SetUiScale(1.5f);
    // 60 rows (a 40-row picture at 1.5) and 7 ticks: index 0 fills 8 rows; index 1 fills 17, odd,
    // so one row more.
    auto& bar = Add<CDPIValueShowControl>(kShowId, Rect{30, 20, 42, 80}, 7);
    ASSERT_TRUE(bar.SetBackgroundImage(kBackgroundSkin));
    ASSERT_TRUE(bar.SetFillImage(kFillSkin));
    bar.currentIndex = 0;
    EXPECT_EQ(FillTop(bar), 80 - 8);
    bar.currentIndex = 1;
    EXPECT_EQ(FillTop(bar), 80 - 18);
    bar.currentIndex = 6;
    // The last of the 7 indices fills all 60 rows, up to the bar's top at 20.
    EXPECT_EQ(FillTop(bar), 20);
}

TEST_F(DpiBarFixture, SetTickCountChangesTheFillStep)
{
    auto& bar = AddBar<CDPIValueShowControl>(kShowId, kBar);
    // 8 ticks over 40 rows give 5 rows per index, so index 1 fills 5 * 2 = 10 rows.
    bar.SetTickCount(8);
    bar.currentIndex = 1;
    EXPECT_EQ(FillTop(bar), kBar.bottom - 10);
}

TEST_F(DpiBarFixture, PressOnTheTopRowGivesTheLastIndexAndOnTheBottomRowTheFirst)
{
    auto& bar = AddBar<CVerticalSliderControl>(kSliderId, kBar);
    struct Case {
        int y;
        int expected;
    };
    // Each 10-row band counted from the top maps to index 3 - (y - 20) / 10: row 20 gives 3, row
    // 59 gives 0, row 30 gives 2 and row 29 gives 3.
    const Case cases[] = {{kBar.top, kTicks - 1}, {kBar.bottom - 1, 0}, {kBar.top + 10, 2}, {kBar.top + 9, 3}};
    for (const Case& c : cases) {
        MoveTo({kBar.left + 2, c.y});
        Press({kBar.left + 2, c.y});
        EXPECT_EQ(bar.currentIndex, c.expected) << "y = " << c.y;
        // The press report carries 0 as wParam even though the press has just set the index.
        EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 0, ControlEvent::Press}})) << "y = " << c.y;
        Release({kBar.left + 2, c.y});
        EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 0, ControlEvent::Click}})) << "y = " << c.y;
    }
}

TEST_F(DpiBarFixture, DraggingReportsTheIndexUnderThePointer)
{
    auto& bar = AddBar<CVerticalSliderControl>(kSliderId, kBar);
    const int x = kBar.left + 2;
    // Row 55 gives index 0, row 41 gives 1 and row 25 gives 3; drag reports carry the new index as
    // wParam, while press and click carry 0.
    MoveTo({x, 55});
    Press({x, 55});
    MoveTo({x, 41});
    MoveTo({x, 25});
    Release({x, 25});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 0, ControlEvent::Press},
                                                   {kSliderId, 1, ControlEvent::Drag},
                                                   {kSliderId, 3, ControlEvent::Drag},
                                                   {kSliderId, 0, ControlEvent::Click}}));
    EXPECT_EQ(bar.currentIndex, 3);
    EXPECT_FALSE(bar.Dragging());
}

TEST_F(DpiBarFixture, ReleaseOutsideTheSliderEndsTheDragQuietly)
{
    auto& bar = AddBar<CVerticalSliderControl>(kSliderId, kBar);
    MoveTo({kBar.left + 2, 55});
    Press({kBar.left + 2, 55});
    // Drains the press report so that only what the release produces is checked.
    TakeNotifications();
    Release({200, 200});
    EXPECT_TRUE(TakeNotifications().empty());
    EXPECT_FALSE(bar.Dragging());
    EXPECT_EQ(bar.State(), ButtonState::Normal);
}

TEST_F(DpiBarFixture, DisplayBarReportsClicksButKeepsItsIndex)
{
    auto& bar = AddBar<CDPIValueShowControl>(kShowId, kBar);
    // A slider would take index 3 from the top row and 0 from the bottom, but the display bar must
    // stay at the 1 set here.
    bar.currentIndex = 1;
    MoveTo({kBar.left + 2, kBar.top});
    Press({kBar.left + 2, kBar.top});
    MoveTo({kBar.left + 2, kBar.bottom - 1});
    Release({kBar.left + 2, kBar.bottom - 1});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kShowId, 0, ControlEvent::Press}, {kShowId, 0, ControlEvent::Click}}));
    EXPECT_EQ(bar.currentIndex, 1);
}

TEST_F(DpiBarFixture, LockedSliderKeepsItsIndex)
{
    auto& bar = AddBar<CVerticalSliderControl>(kSliderId, kBar);
    // Locked through the field after construction; unlocked, this click on the top row would set
    // index 3.
    bar.locked = 1;
    Click({kBar.left + 2, kBar.top});
    EXPECT_EQ(bar.currentIndex, 0);
    EXPECT_TRUE(TakeNotifications().empty());
}

} // namespace
} // namespace tarvik::test
