/*
 * Keeps the slider's ticks as device x positions, spread over the rectangle minus the thumb
 * extents, together with a current index and a thumb rectangle around the current tick. The mouse
 * handlers run a press, drag and release cycle. A press on the thumb sets dragging_, moves go
 * through DragStep to snap the index and report drags, and a release snaps to the nearest tick and
 * reports a click. While dragging, Draw places the thumb at the raw pointer x instead of at the
 * tick, so the thumb follows the pointer.
 */
#include "ui/controls/CSliderControl.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/SliderTicks.h"

#include <algorithm>

namespace tarvik {

CSliderControl::CSliderControl(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount, int leftExtent,
                               int rightExtent, std::u16string text, int visible, int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
    , leftExtent_(leftExtent)
    , rightExtent_(rightExtent)
    , tickCount_(tickCount)
    , dragX_(rect.left)
{
    BuildTicks();
    // ThumbAt reads the ticks, so BuildTicks must run first; with no ticks the thumb rectangle
    // stays empty.
    thumbRect_ = ThumbAt(0);
}

bool CSliderControl::SetThumbImage(const std::filesystem::path& relativeName)
{
    return LoadImage(Slot::Normal, relativeName);
}

void CSliderControl::BuildTicks()
{
    // The ticks run from the left edge plus leftExtent_ to the right edge minus rightExtent_, so a
    // thumb on either end tick stays inside the rectangle.
    positions_ = TickPositions(rect_.left + leftExtent_, rect_.right - rightExtent_, tickCount_);
}

Rect CSliderControl::ThumbAt(int index) const
{
    if (positions_.empty())
        return {};
    const int position = positions_[std::size_t(index)];
    return {position - leftExtent_, rect_.top, position + rightExtent_, rect_.bottom};
}

void CSliderControl::SetPos(int index)
{
    if (positions_.empty())
        return;
    // Clamping makes any index usable: with 5 ticks, 7 becomes 4 and -1 becomes 0.
    currentIndex_ = std::clamp(index, 0, int(positions_.size()) - 1);
    thumbRect_ = ThumbAt(currentIndex_);
}

void CSliderControl::SetRect(const Rect& rect)
{
    CButtonBase::SetRect(rect);
    BuildTicks();
}

bool CSliderControl::DragStep(int x)
{
    // A move steps the thumb only while a drag is on and the state is still hover or pressed.
    if (!dragging_ || (State() != ButtonState::Hover && State() != ButtonState::Pressed))
        return false;
    // The pointer is clamped to the rectangle before snapping. dragX_ keeps the thumb's left edge
    // for Draw, which is the pointer minus leftExtent_.
    x = std::clamp(x, rect_.left, rect_.right);
    dragX_ = x - leftExtent_;
    currentIndex_ = NearestTick(positions_, x);
    reportedIndex_ = currentIndex_;
    thumbRect_ = ThumbAt(currentIndex_);
    InvalidateSelf();
    // The current index travels in wParam.
    Notify(Id(), WParam(currentIndex_), ControlEvent::Drag);
    return true;
}

int CSliderControl::DragTo(int x)
{
    if (!dragging_)
        return 0;
    DragStep(x);
    return 1;
}

bool CSliderControl::OnMouseMove(unsigned, Point p)
{
    bool changed = false;
    if (FollowsHover()) {
        changed = SetState(Inside(p) ? ButtonState::Hover : ButtonState::Normal);
        if (State() == ButtonState::Normal)
            dragging_ = false;
    }
    // DragStep runs after the hover update, so when hover is followed, leaving the rectangle ends
    // the drag before this move can step it.
    return DragStep(p.x) || changed;
}

bool CSliderControl::OnLButtonDown(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    const bool changed = SetState(ButtonState::Pressed);
    // Only a press on the thumb starts a drag; a press on the track waits for the release to jump
    // there.
    dragging_ = thumbRect_.Contains(p);
    dragX_ = p.x - leftExtent_;
    NotifyEvent(ControlEvent::Press);
    return changed;
}

bool CSliderControl::OnLButtonUp(unsigned, Point p)
{
    if (locked != 0)
        return false;
    dragging_ = false;
    if (!Inside(p))
        return SetState(ButtonState::Normal);
    SetState(ButtonState::Hover);
    dragX_ = p.x - leftExtent_;
    SetPos(NearestTick(positions_, p.x));
    NotifyEvent(ControlEvent::Click);
    // The thumb may have jumped even when the state did not change.
    return true;
}

void CSliderControl::Draw(Canvas& canvas, const Rect&)
{
    const Image* thumb = Picture(Slot::Normal);
    if (thumb == nullptr || positions_.empty())
        return;
    const int width = Scaled(ImageSize().width);
    const int height = Scaled(ImageSize().height);
    // While dragging, the picture follows dragX_ but is kept from running past either edge of the
    // rectangle; otherwise it sits at its tick minus the left extent.
    const int x = dragging_ ? std::max(rect_.left, std::min(dragX_, rect_.right - width))
                            : positions_[std::size_t(currentIndex_)] - leftExtent_;
    canvas.DrawImage(*thumb, Rect::FromXywh(x, rect_.top, width, height), Rect{0, 0, thumb->Width(), thumb->Height()});
}

std::optional<AccessibleNumber> CSliderControl::AccessibleNumeric() const
{
    return AccessibleNumber{double(currentIndex_), 0, double(std::max(0, tickCount_ - 1)), 1};
}

std::optional<Point> CSliderControl::KeyClickPoint(int virtualKey) const
{
    const std::optional<int> target = KeyTarget(virtualKey, currentIndex_, tickCount_);
    if (!target || positions_.empty())
        return std::nullopt;
    // The target is clamped to the built ticks, so an index worked out from tickCount_ cannot read
    // past positions_.
    return Point{positions_[std::size_t(std::clamp(*target, 0, int(positions_.size()) - 1))], (rect_.top + rect_.bottom) / 2};
}

} // namespace tarvik
