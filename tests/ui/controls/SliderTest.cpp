// The horizontal slider: tick positions, the nearest tick of a point, dragging the thumb (events
// 1, 3 and 2), a click on the track, DragTo for a dialog that keeps the drag going outside, and
// where the thumb is drawn.

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/SliderTicks.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tarvik::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr unsigned kSliderId = 2041;
// 4 ticks over a 132-pixel track, as a main-window slider at design place 888..1033.
constexpr Rect kWideRect{888, 67, 1033, 80};
// The thumb reaches this many pixels left of its tick, and the first tick sits this far in from
// the rectangle's left: 888 + 6 = 894, 20 + 6 = 26.
constexpr int kLeftExtent = 6;
// The thumb reaches this many pixels right of its tick, and the last tick sits this far in from
// the right: 1033 - 7 = 1026, 147 - 7 = 140.
constexpr int kRightExtent = 7;
// A slider the headless dialog can route the mouse to: ticks at 26, 64, 102, 140.
constexpr Rect kRect{20, 40, 147, 53};
// A row inside kRect's 40..53 band, so pointer events land on the slider.
constexpr int kY = 46;

// The cases expect a truncated step and a last tick pinned to last: 10 over 3 gaps steps by 3,
// giving 0, 3, 6 and then 10 rather than 9; 132 over 3 gaps steps by 44.
TEST(SliderTicks, SpreadTheTicksOverTheTrackWithIntegerSteps)
{
    struct Case {
        std::string name;
        int first, last, count;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"four ticks over 132 pixels", 894, 1026, 4, {894, 938, 982, 1026}},
        {"uneven steps truncate", 0, 10, 4, {0, 3, 6, 10}},
        {"two ticks are the ends", 5, 50, 2, {5, 50}},
        {"one tick sits at the start", 5, 50, 1, {5}},
        {"no ticks", 5, 50, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(TickPositions(c.first, c.last, c.count), ElementsAreArray(c.expected)) << c.name;
}

// Between 894 and 938 the midpoint is 916, which goes to index 1 while 915 stays at 0; likewise
// 960 goes to 2. Points outside the ticks clamp to the ends, and an empty or one-tick list gives
// 0.
TEST(SliderTicks, NearestTickGivesAMidpointToTheUpperTick)
{
    const std::vector<int> ticks{894, 938, 982, 1026};
    struct Case {
        int x;
        int expected;
    };
    const Case cases[] = {{800, 0}, {894, 0}, {915, 0}, {916, 1}, {959, 1}, {960, 2}, {1004, 3}, {2000, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestTick(ticks, c.x), c.expected) << "x = " << c.x;
    EXPECT_EQ(NearestTick({}, 500), 0);
    EXPECT_EQ(NearestTick({7}, 500), 0);
}

struct SliderFixture : ControlFixture {
    CSliderControl& slider = Add<CSliderControl>(kSliderId, kRect, 4, kLeftExtent, kRightExtent);

    SliderFixture() { EXPECT_TRUE(slider.SetThumbImage(kNormalSkin)); }

    // Two pixels inside the thumb's left edge, so the press hits the thumb and not the track
    // beside it.
    Point Thumb() const { return {slider.ThumbRect().left + 2, kY}; }
};

TEST_F(SliderFixture, BuildsItsTicksFromTheRectangleAndExtents)
{
    auto& wide = Add<CSliderControl>(3220u, kWideRect, 4, kLeftExtent, kRightExtent);
    EXPECT_THAT(wide.Ticks(), ElementsAre(894, 938, 982, 1026));
    EXPECT_THAT(slider.Ticks(), ElementsAre(26, 64, 102, 140));
}

TEST_F(SliderFixture, SetPosMovesTheThumbRectangleToTheTick)
{
    slider.SetPos(2);
    EXPECT_EQ(slider.CurrentIndex(), 2);
    // At tick 102 the thumb spans 96..109 and keeps the slider's full height.
    EXPECT_EQ(slider.ThumbRect(), (Rect{102 - kLeftExtent, kRect.top, 102 + kRightExtent, kRect.bottom}));
    slider.SetPos(9);
    EXPECT_EQ(slider.CurrentIndex(), 3) << "an index past the end shows the last tick";
}

TEST_F(SliderFixture, MovedSliderKeepsItsTicksOnTheNewRectangle)
{
    // Shifting the rectangle 100 pixels right shifts every tick by 100, so tick 1 moves from 64 to
    // 164 and the thumb's left to 158.
    slider.SetRect(kRect.Translated(100, 0));
    slider.SetPos(1);
    EXPECT_THAT(slider.Ticks(), ElementsAre(126, 164, 202, 240));
    EXPECT_EQ(slider.ThumbRect().left, 164 - kLeftExtent);
}

TEST_F(SliderFixture, ClickOnTheTrackJumpsToTheNearestTick)
{
    // x = 100 lies between the midpoints 83 and 121 around tick 102, so index 2 is chosen; press
    // and click report 0 where drags report the tick.
    Click({100, kY});
    EXPECT_EQ(slider.CurrentIndex(), 2);
    EXPECT_EQ(slider.ThumbRect().left, 102 - kLeftExtent);
    EXPECT_FALSE(slider.Dragging()) << "a press beside the thumb starts no drag";
    EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 0, ControlEvent::Press}, {kSliderId, 0, ControlEvent::Click}}));
}

TEST_F(SliderFixture, DraggingTheThumbReportsEveryMoveWithTheNearestTick)
{
    MoveTo(Thumb());
    Press(Thumb());
    EXPECT_TRUE(slider.Dragging());
    // The thumb starts at tick 26; 60 and 62 are both past the midpoint 45 and give index 1,
    // reported once per move even when unchanged, and 101 passes the midpoint 83 and gives 2.
    MoveTo({60, kY});
    MoveTo({62, kY});
    MoveTo({101, kY});
    Release({101, kY});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 0, ControlEvent::Press},
                                                   {kSliderId, 1, ControlEvent::Drag},
                                                   {kSliderId, 1, ControlEvent::Drag},
                                                   {kSliderId, 2, ControlEvent::Drag},
                                                   {kSliderId, 0, ControlEvent::Click}}));
    EXPECT_EQ(slider.CurrentIndex(), 2);
    EXPECT_EQ(slider.ReportedIndex(), 2);
    EXPECT_FALSE(slider.Dragging());
}

TEST_F(SliderFixture, ReleaseOutsideEndsTheDragWithoutAClick)
{
    MoveTo(Thumb());
    Press(Thumb());
    MoveTo({64, kY});
    TakeNotifications();
    // y = 200 is below the slider, so the release ends the drag but sends no click.
    Release({64, 200});
    EXPECT_TRUE(TakeNotifications().empty());
    EXPECT_FALSE(slider.Dragging());
    EXPECT_EQ(slider.State(), ButtonState::Normal);
    EXPECT_EQ(slider.CurrentIndex(), 1) << "the index the drag reached stays";
}

TEST_F(SliderFixture, DragToFollowsThePointerOutsideTheSliderAndClampsAtTheEnds)
{
    EXPECT_EQ(slider.DragTo(100), 0) << "not dragging";
    MoveTo(Thumb());
    Press(Thumb());
    TakeNotifications();

    // 5000 clamps to the last tick; DragTo returns 1 once a drag is under way, and 0 above when
    // none is.
    EXPECT_EQ(slider.DragTo(5000), 1);
    EXPECT_EQ(slider.CurrentIndex(), 3);
    EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 3, ControlEvent::Drag}}));
    // Drawn while dragging: clamped so the whole thumb stays inside the rectangle.
    const auto canvas = Drawn(slider);
    // While dragging, the thumb is drawn against the rectangle's right edge: its left is
    // kRect.right minus one skin width.
    const int thumbLeft = kRect.right - kSkinSize.width;
    EXPECT_EQ(canvas->Pixel({thumbLeft, kRect.top}), kNormalSkinColor);
    EXPECT_EQ(canvas->Pixel({kRect.right - 1, kRect.top}), kNormalSkinColor);
    EXPECT_EQ(canvas->Pixel({thumbLeft - 1, kRect.top}), kBackground);

    EXPECT_EQ(slider.DragTo(-5000), 1);
    EXPECT_EQ(slider.CurrentIndex(), 0);
    EXPECT_EQ(TakeNotifications(), (Notifications{{kSliderId, 0, ControlEvent::Drag}}));
}

TEST_F(SliderFixture, DrawsTheThumbAtItsTickWhenNotDragging)
{
    slider.SetPos(1);
    const auto canvas = Drawn(slider);
    // Tick 64 minus the left extent gives 58; the skin covers exactly kSkinSize from there, with
    // background one pixel beyond each side.
    const int left = 64 - kLeftExtent;
    EXPECT_EQ(canvas->Pixel({left, kRect.top}), kNormalSkinColor);
    EXPECT_EQ(canvas->Pixel({left + kSkinSize.width - 1, kRect.top + kSkinSize.height - 1}), kNormalSkinColor);
    EXPECT_EQ(canvas->Pixel({left - 1, kRect.top}), kBackground);
    EXPECT_EQ(canvas->Pixel({left + kSkinSize.width, kRect.top}), kBackground);
}

TEST_F(SliderFixture, ThumbGrowsWithTheUiScale)
{
    SetUiScale(2.0f);
    slider.SetPos(0);
    const auto canvas = Drawn(slider);
    // At scale 2 the skin keeps its left at 20 but covers twice its width and height.
    const int left = 26 - kLeftExtent;
    EXPECT_EQ(canvas->Pixel({left + 2 * kSkinSize.width - 1, kRect.top + 2 * kSkinSize.height - 1}), kNormalSkinColor);
    EXPECT_EQ(canvas->Pixel({left + 2 * kSkinSize.width, kRect.top}), kBackground);
}

TEST_F(SliderFixture, LockedSliderNeitherMovesNorReports)
{
    slider.locked = 1;
    Click({100, kY});
    EXPECT_TRUE(TakeNotifications().empty());
    EXPECT_EQ(slider.CurrentIndex(), 0);
}

TEST_F(SliderFixture, SliderWithoutTicksDrawsNothingAndStaysAtZero)
{
    auto& empty = Add<CSliderControl>(2042u, Rect{20, 100, 147, 113}, 0, kLeftExtent, kRightExtent);
    (void)empty.SetThumbImage(kNormalSkin);
    Click({80, 105});
    EXPECT_EQ(empty.CurrentIndex(), 0);
    EXPECT_TRUE(AllOfColor(*Drawn(empty), empty.GetRect(), kBackground));
}

} // namespace
} // namespace tarvik::test
