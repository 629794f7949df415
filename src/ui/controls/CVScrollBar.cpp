/*
 * Lays out the bar from the arrow picture height, keeps the position, page and range the dialog
 * sets, and derives the thumb rectangle from them in SetScrollInfo. A press on the thumb records
 * the pointer's offset inside it; later moves go through FollowPointer, which moves the thumb and
 * turns its top back into a position. A release ends the drag and calls Relay, which reapplies the
 * stored values, so the thumb snaps to the place the last position gives. The hover flags for the
 * bar, both arrows and the thumb choose drawing colours and strip cells.
 */
#include "ui/controls/CVScrollBar.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"

#include <algorithm>

namespace tarvik {

CVScrollBar::CVScrollBar(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, int visible,
                         int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
    , thumb_(rect)
    , track_(rect)
{
}

bool CVScrollBar::LoadArrows()
{
    const bool up = LoadResourceImage(kUpArrowSlot, kScrollUpArrowResource);
    const bool down = LoadResourceImage(kDownArrowSlot, kScrollDownArrowResource);
    // The arrows are hit where they are drawn, at the UI scale.
    const int arrowHeight = Scaled(ImageSize().height);
    upArrow_ = {rect_.left, rect_.top, rect_.right, rect_.top + arrowHeight - 1};
    downArrow_ = {rect_.left, rect_.bottom - arrowHeight + 1, rect_.right, rect_.bottom};
    track_ = {rect_.left, rect_.top + arrowHeight, rect_.right, rect_.bottom - arrowHeight};
    thumb_ = track_;
    return up && down;
}

void CVScrollBar::SetScrollInfo(int position, int page, int range)
{
    position_ = position;
    page_ = page;
    range_ = range;
    InvalidateSelf();
    if (range == 0) {
        thumb_ = track_;
        return;
    }
    const int length = TrackLength();
    // Length and top are proportional and rounded to nearest. With a 100-row track, page 10 of
    // range 40 and position 20, the thumb is 25 rows long and starts 50 rows down.
    const int thumbLength = std::min(int(double(page) / range * length + 0.5), length);
    const int top = track_.top + int(double(position) / range * length + 0.5);
    // The bottom is clamped to the track, so a position near the end cannot push the thumb below
    // it.
    thumb_ = {track_.left, top, track_.right, std::min(top + thumbLength - 1, track_.bottom)};
}

int CVScrollBar::PartAt(Point p) const
{
    if (upArrow_.Contains(p))
        return ScrollPart::UpArrow;
    if (downArrow_.Contains(p))
        return ScrollPart::DownArrow;
    if (thumb_.Contains(p))
        return ScrollPart::Thumb;
    // Any point on no arrow and not on the thumb counts as track, split by the thumb's top.
    return p.y < thumb_.top ? ScrollPart::TrackAbove : ScrollPart::TrackBelow;
}

void CVScrollBar::FollowPointer(int y)
{
    const int height = thumb_.Height();
    // The offset recorded at the press keeps the grip point under the pointer. The top stays
    // between the track's top and the lowest place where the whole thumb still fits.
    const int top = std::max(track_.top, std::min(y - dragOffset_, track_.bottom - height));
    thumb_ = {thumb_.left, top, thumb_.right, top + height};
    InvalidateSelf();
    // With nothing to scroll the thumb fills the track and stands for no position.
    if (range_ == 0)
        return;
    // This inverts SetScrollInfo's mapping, truncated: with a 100-row track and range 40, a top 50
    // rows down gives position 20.
    const int position = (top - track_.top) * range_ / TrackLength();
    // A move that stays within one position step sends nothing.
    if (position == position_)
        return;
    position_ = position;
    Notify(Id(), 0, ControlEvent::Drag);
}

bool CVScrollBar::OnMouseMove(unsigned, Point p)
{
    const Hover before = hover_;
    const Rect thumbBefore = thumb_;
    if (FollowsHover())
        hover_ = Inside(p) ? Hover{true, upArrow_.Contains(p), downArrow_.Contains(p), thumb_.Contains(p)} : Hover{};
    // Leaving the bar ends a drag, so the thumb stops following a pointer that is outside.
    if (!hover_.bar)
        dragging_ = false;
    if (dragging_)
        FollowPointer(p.y);
    // Reports a change only when something drawn differs: a hover flag or the thumb's place.
    return hover_ != before || thumb_ != thumbBefore;
}

bool CVScrollBar::OnLButtonDown(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    const bool changed = SetState(ButtonState::Pressed);
    if (thumb_.Contains(p)) {
        dragging_ = true;
        dragOffset_ = p.y - thumb_.top;
    }
    Notify(Id(), WParam(PartAt(p)), ControlEvent::Press);
    return changed;
}

bool CVScrollBar::OnLButtonUp(unsigned, Point p)
{
    if (locked != 0)
        return false;
    // A release outside with no drag is only a cancel: no click is reported, but Relay still puts
    // the thumb back.
    if (!Inside(p) && !dragging_) {
        const bool changed = SetState(ButtonState::Normal);
        Relay();
        return changed;
    }
    if (Inside(p)) {
        SetState(ButtonState::Hover);
    } else {
        // A drag released outside still reports a click. The thumb's hover flag is cleared because
        // the pointer has left.
        SetState(ButtonState::Normal);
        hover_.thumb = false;
    }
    dragging_ = false;
    Notify(Id(), 0, ControlEvent::Click);
    Relay();
    return true;
}

int CVScrollBar::ArrowCell(bool over) const
{
    if (!over)
        return ButtonState::Normal;
    return State() == ButtonState::Pressed ? ButtonState::Pressed : ButtonState::Hover;
}

void CVScrollBar::DrawArrow(Canvas& canvas, Slot slot, int top, bool over) const
{
    const Image* strip = Picture(slot);
    if (strip == nullptr)
        return;
    const Rect cell = StripCell(*strip, ArrowCell(over));
    const Size size = ImageSize();
    // Each strip holds kStripCellCount cells side by side, so one arrow is the picture width
    // divided by that count, then scaled.
    canvas.DrawImage(*strip, Rect::FromXywh(rect_.left, top, Scaled(size.width / kStripCellCount), Scaled(size.height)),
                     cell);
}

void CVScrollBar::Draw(Canvas& canvas, const Rect&)
{
    canvas.FillRect(rect_, kScrollBarColor);
    const float scale = UiScale();
    DrawArrow(canvas, kUpArrowSlot, rect_.top, hover_.upArrow);
    // The down arrow is drawn at the bottom minus its scaled height, plus one scaled pixel.
    const int downTop = int(float(rect_.bottom) - float(ImageSize().height) * scale + scale);
    DrawArrow(canvas, kDownArrowSlot, downTop, hover_.downArrow);

    // The thumb is filled whole in the edge colour, then filled again in the inside colour, inset
    // by the scale truncated to whole pixels. This leaves a border about one scaled pixel wide;
    // hover changes both colours.
    const int inset = int(scale);
    canvas.FillRect(thumb_, hover_.thumb ? kScrollThumbHoverEdgeColor : kScrollThumbEdgeColor);
    canvas.FillRect({thumb_.left + inset, thumb_.top + inset, thumb_.right - inset, thumb_.bottom - inset},
                    hover_.thumb ? kScrollThumbHoverInsideColor : kScrollThumbInsideColor);
}


} // namespace tarvik
