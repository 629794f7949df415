// The vertical scroll bar: its layout from the arrow strips, the thumb SetScrollInfo places, the
// part a press reports, dragging the thumb, a range of 0, and the looks of the thumb and arrows.

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CVScrollBar.h"
#include "ui/controls/ControlConstants.h"

#include <string>

namespace tarvik::test {
namespace {

// The tests check CVScrollBar's layout, thumb placement, press reports, dragging and drawing on an
// 18 × 135 bar whose rects include the bottom row. The arrow rects come from the arrow strips that
// LoadArrows reads, and the track lies between them. SetScrollInfo sizes the thumb as page / range
// of the track and places it at position / range. A press on the thumb starts a drag that moves
// the thumb with the pointer, stops it at the track ends, and derives Position from the thumb's
// top. A range of 0 leaves the thumb on the whole track with no drag reports.
constexpr unsigned kBarId = 2021;
// The arrow strips are 18 pixels high, which leaves a track of 100 rows (both end rows counted).
constexpr int kArrowHeight = 18;
// 135 rows minus two 18-row arrows: the track runs from 38 to 137, 100 rows, so a row of track is
// one unit of a 100 range.
constexpr Rect kBar{200, 20, 218, 155};
constexpr Rect kTrack{200, 38, 218, 137};
constexpr int kX = 205;

struct ScrollBarFixture : ControlFixture {
    CVScrollBar& bar = Add<CVScrollBar>(kBarId, kBar);

    // The arrow pictures must load before the bar can lay out its arrows and track.
    ScrollBarFixture() { EXPECT_TRUE(bar.LoadArrows()); }

    // The pointer is moved to `from` before the press, so the bar sees it hovering first, as in
    // real use.
    void Drag(Point from, std::initializer_list<Point> path)
    {
        MoveTo(from);
        Press(from);
        for (Point p : path)
            MoveTo(p);
    }
};

TEST_F(ScrollBarFixture, LaysOutArrowsTrackAndThumbFromTheStrips)
{
    EXPECT_EQ(bar.UpArrowRect(), (Rect{200, 20, 218, 20 + kArrowHeight - 1}));
    EXPECT_EQ(bar.DownArrowRect(), (Rect{200, 155 - kArrowHeight + 1, 218, 155}));
    EXPECT_EQ(bar.TrackRect(), kTrack);
    EXPECT_EQ(bar.ThumbRect(), kTrack);
}

TEST_F(ScrollBarFixture, ArrowsAreHitWhereTheyAreDrawnAtLargerScales)
{
    SetUiScale(2.0f);
    auto& large = Add<CVScrollBar>(2022u, Rect{300, 0, 336, 300});
    ASSERT_TRUE(large.LoadArrows());
    // At scale 2 each arrow is 36 rows, so the hit rects match the scaled pictures.
    EXPECT_EQ(large.UpArrowRect(), (Rect{300, 0, 336, 2 * kArrowHeight - 1}));
    EXPECT_EQ(large.DownArrowRect(), (Rect{300, 300 - 2 * kArrowHeight + 1, 336, 300}));
    EXPECT_EQ(large.TrackRect(), (Rect{300, 2 * kArrowHeight, 336, 300 - 2 * kArrowHeight}));
}

TEST_F(ScrollBarFixture, SetScrollInfoSizesAndPlacesTheThumb)
{
    struct Case {
        std::string name;
        int position, page, range;
        int top, bottom;
    };
    const Case cases[] = {
        {"a tenth at the start is ten rows at the track top", 0, 10, 100, 38, 47},
        {"the last tenth ends on the track bottom", 90, 10, 100, 128, 137},
        {"rounds to the nearest row", 2, 1, 3, 105, 137},
        {"a page larger than the range fills the track", 0, 200, 100, 38, 137},
        {"nothing to scroll fills the track", 5, 13, 0, 38, 137},
    };
    for (const Case& c : cases) {
        bar.SetScrollInfo(c.position, c.page, c.range);
        EXPECT_EQ(bar.ThumbRect(), (Rect{200, c.top, 218, c.bottom})) << c.name;
        EXPECT_EQ(bar.Position(), c.position) << c.name;
    }
}

TEST_F(ScrollBarFixture, PressReportsThePartItHit)
{
    // 38 + 40 = 78, and ten rows go to 87.
    bar.SetScrollInfo(40, 10, 100); // thumb rows 78..87
    struct Case {
        std::string name;
        int y;
        int part;
    };
    const Case cases[] = {
        {"up arrow", 25, ScrollPart::UpArrow},     {"down arrow", 150, ScrollPart::DownArrow},
        {"thumb", 80, ScrollPart::Thumb},          {"track above the thumb", 50, ScrollPart::TrackAbove},
        {"track below the thumb", 120, ScrollPart::TrackBelow},
    };
    for (const Case& c : cases) {
        MoveTo({kX, c.y});
        Press({kX, c.y});
        Release({kX, c.y});
        // The press sends the part as wParam, and the click has none.
        EXPECT_EQ(TakeNotifications(), (Notifications{{kBarId, WParam(c.part), ControlEvent::Press},
                                                      {kBarId, 0, ControlEvent::Click}}))
            << c.name;
    }
}

TEST_F(ScrollBarFixture, DraggingTheThumbReportsEachNewPosition)
{
    bar.SetScrollInfo(0, 10, 100);
    // The press at 40 is 2 rows into the thumb at 38. The move to 62 puts its top at 60, position
    // 22. The second 62 changes nothing and sends no Drag. 63 gives 23. 154 would go past the
    // track, so the top stops at 128, position 90, which makes three Drag reports.
    Drag({kX, 40}, {{kX, 62}, {kX, 62}, {kX, 63}, {kX, 154}});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kBarId, WParam(ScrollPart::Thumb), ControlEvent::Press},
                                                   {kBarId, 0, ControlEvent::Drag},
                                                   {kBarId, 0, ControlEvent::Drag},
                                                   {kBarId, 0, ControlEvent::Drag}}));
    EXPECT_EQ(bar.Position(), 90) << "the thumb stops at the track bottom";
    EXPECT_EQ(bar.ThumbRect().bottom, kTrack.bottom);

    Release({kX, 154});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kBarId, 0, ControlEvent::Click}}));
    EXPECT_FALSE(bar.Dragging());
    // On release the thumb stays where the drag left it and is not drawn at the pointer.
    EXPECT_EQ(bar.ThumbRect(), (Rect{200, 128, 218, 137}));
}

TEST_F(ScrollBarFixture, PositionFollowsTheThumbTopAndTheDialogCanReadIt)
{
    bar.SetScrollInfo(0, 10, 100);
    std::vector<int> seen;
    dialog->handler = [&](const Notification& n) {
        if (n.message == kBarId && n.lParam == ControlEvent::Drag)
            seen.push_back(bar.Position());
    };
    Drag({kX, 40}, {{kX, 62}, {kX, 30}});
    // The move to 30 would put the top at 28, above the track, so it stops at 38 and position 0;
    // the handler reads Position while each Drag is reported, so the value is already updated.
    EXPECT_EQ(seen, (std::vector<int>{22, 0})) << "the thumb cannot leave the track at the top";
}

TEST_F(ScrollBarFixture, DrawnThumbFollowsThePointerWhileDragging)
{
    bar.SetScrollInfo(0, 10, 100);
    Drag({kX, 40}, {{kX, 62}});
    const auto canvas = Drawn(bar);
    // Top at 60 from the move to 62, drawn in hover colours during the drag.
    EXPECT_EQ(canvas->Pixel({kX, 60}), kScrollThumbHoverEdgeColor);
    EXPECT_EQ(canvas->Pixel({kX, 64}), kScrollThumbHoverInsideColor);
    EXPECT_EQ(canvas->Pixel({kX, 40}), kScrollBarColor) << "nothing is left where the press was";
}

TEST_F(ScrollBarFixture, RangeZeroKeepsTheThumbOnTheWholeTrackAndReportsNoDrag)
{
    bar.SetScrollInfo(30, 10, 100);
    bar.SetScrollInfo(0, 13, 0);
    // Under range 0 the thumb is the whole track, so the press reports Thumb, but the moves send
    // no Drag.
    Drag({kX, 80}, {{kX, 100}, {kX, 60}});
    Release({kX, 60});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kBarId, WParam(ScrollPart::Thumb), ControlEvent::Press},
                                                   {kBarId, 0, ControlEvent::Click}}));
    EXPECT_EQ(bar.ThumbRect(), kTrack) << "the release does not bring back the earlier thumb";
}

TEST_F(ScrollBarFixture, ReleaseOutsideWithoutADragSendsNothing)
{
    bar.SetScrollInfo(40, 10, 100);
    MoveTo({kX, 50});
    // Row 50 is track above the thumb at 78..87, not the thumb, so no drag starts and a release
    // outside sends no Click.
    Press({kX, 50});
    TakeNotifications();
    Release({350, 250});
    EXPECT_TRUE(TakeNotifications().empty());
    EXPECT_EQ(bar.State(), ButtonState::Normal);
    EXPECT_EQ(bar.ThumbRect(), (Rect{200, 78, 218, 87}));
}

TEST_F(ScrollBarFixture, ThumbLooksHoveredOnlyUnderThePointer)
{
    bar.SetScrollInfo(40, 10, 100);
    MoveTo({kX, 50});
    auto canvas = Drawn(bar);
    // The pointer at row 50 is on the track, so the thumb at 78 keeps its normal colours.
    EXPECT_EQ(canvas->Pixel({kX, 50}), kScrollBarColor);
    EXPECT_EQ(canvas->Pixel({kX, 78}), kScrollThumbEdgeColor);
    EXPECT_EQ(canvas->Pixel({kX, 82}), kScrollThumbInsideColor);

    MoveTo({kX, 82});
    canvas = Drawn(bar);
    EXPECT_EQ(canvas->Pixel({kX, 78}), kScrollThumbHoverEdgeColor);
    EXPECT_EQ(canvas->Pixel({kX, 82}), kScrollThumbHoverInsideColor);
}

TEST_F(ScrollBarFixture, ArrowShowsTheCellOfItsLook)
{
    const auto strip = platform->GetGraphics().LoadPngResource(kScrollUpArrowResource);
    ASSERT_FALSE(strip->IsNull());
    // The strip is kStripCellCount cells side by side, one per look, indexed by ButtonState.
    const int cell = strip->Width() / kStripCellCount;
    // A pixel where the three looks all differ.
    Point probe{-1, -1};
    // Finds the first pixel that differs in all three looks, so the sample tells which cell was
    // drawn.
    for (int y = 0; y < strip->Height() && probe.x < 0; ++y)
        for (int x = 0; x < cell && probe.x < 0; ++x)
            if (strip->Pixel({x, y}) != strip->Pixel({x + cell, y})
                && strip->Pixel({x + cell, y}) != strip->Pixel({x + 2 * cell, y})
                && strip->Pixel({x, y}) != strip->Pixel({x + 2 * cell, y}))
                probe = {x, y};
    ASSERT_GE(probe.x, 0);
    const Point onScreen{kBar.left + probe.x, kBar.top + probe.y};
    const auto lookAt = [&](int look) { return strip->Pixel({probe.x + look * cell, probe.y}); };

    EXPECT_EQ(Drawn(bar)->Pixel(onScreen), lookAt(ButtonState::Normal));
    MoveTo({kX, 25});
    EXPECT_EQ(Drawn(bar)->Pixel(onScreen), lookAt(ButtonState::Hover));
    Press({kX, 25});
    EXPECT_EQ(Drawn(bar)->Pixel(onScreen), lookAt(ButtonState::Pressed));
}

TEST_F(ScrollBarFixture, LockedBarReportsNothing)
{
    // A locked bar sends neither the Press nor the Click of a press on its up arrow.
    bar.locked = 1;
    Click({kX, 25});
    EXPECT_TRUE(TakeNotifications().empty());
}

} // namespace
} // namespace tarvik::test
