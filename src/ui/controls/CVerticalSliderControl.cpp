/*
 * Turns pointer and key input on a vertical DPI bar into a tick index counted up from the bottom.
 * A press inside an unlocked bar sets the pressed state, starts a drag and reads the index from
 * the pointer's row. Each move while dragging clamps the pointer to the bar and reports the new
 * index. A release ends the drag and leaves the rest to CDpiBar. Keys become the point a click
 * would hit, using the same bottom-up bands as IndexAt.
 */
#include "ui/controls/CVerticalSliderControl.h"

#include "ui/controls/SliderTicks.h"
#include "ui/ControlEvents.h"

#include <algorithm>

namespace tarvik {

CVerticalSliderControl::CVerticalSliderControl(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount,
                                               std::u16string text, int visible, int enabled, int locked)
    : CDpiBar(parent, id, rect, tickCount, std::move(text), visible, enabled, locked)
{
}

int CVerticalSliderControl::IndexAt(int y) const
{
    // A zero or negative height would divide by zero below.
    if (rect_.Height() <= 0)
        return 0;
    // The bottom edge itself (reached only by clamping) counts as the lowest row.
    const int fromBottom = rect_.bottom - (y != rect_.bottom ? 1 : 0) - y;
    // Example: a bar from 100 to 200 with 5 ticks maps row 199 to 0 × 5 / 100 = 0 and row 100 to
    // 99 × 5 / 100 = 4, so each index covers 20 rows.
    return fromBottom * TickCount() / rect_.Height();
}

bool CVerticalSliderControl::OnMouseMove(unsigned flags, Point p)
{
    // The base runs first so State() below already reflects this move.
    bool changed = CDpiBar::OnMouseMove(flags, p);
    // Leaving the bar ends the drag, so coming back needs a new press before it drags again.
    if (!Inside(p))
        dragging_ = false;
    if (dragging_ && (State() == ButtonState::Hover || State() == ButtonState::Pressed)) {
        // Clamping to the top gives height - 1 rows from the bottom, which is still below
        // TickCount() after the division.
        currentIndex = IndexAt(std::clamp(p.y, rect_.top, rect_.bottom));
        InvalidateSelf();
        Notify(Id(), WParam(currentIndex), ControlEvent::Drag);
        changed = true;
    }
    return changed;
}

bool CVerticalSliderControl::OnLButtonDown(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    SetState(ButtonState::Pressed);
    dragging_ = true;
    // No clamp is needed here because Inside already accepted p.
    currentIndex = IndexAt(p.y);
    NotifyEvent(ControlEvent::Press);
    // The fill follows the new index.
    return true;
}

bool CVerticalSliderControl::OnLButtonUp(unsigned flags, Point p)
{
    // Cleared even for a release outside the bar or on a locked bar.
    dragging_ = false;
    return CDpiBar::OnLButtonUp(flags, p);
}

std::optional<Point> CVerticalSliderControl::KeyClickPoint(int virtualKey) const
{
    const int height = rect_.Height();
    const std::optional<int> target = KeyTarget(virtualKey, currentIndex, TickCount());
    if (!target || height <= 0)
        return std::nullopt;
    // The middle of the target's band, measured from the bottom as IndexAt measures.
    const int fromBottom = (2 * *target + 1) * height / (2 * TickCount());
    return Point{(rect_.left + rect_.right) / 2, rect_.bottom - 1 - fromBottom};
}

} // namespace tarvik
