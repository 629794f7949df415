/*
 * Draws a colour slot inside a frame picture. The frame is the Down picture while selected is
 * nonzero, and the colour fills Swatch, an inset of the rectangle. A double click inside notifies
 * the dialog.
 */
#include "ui/controls/CColorSelectCheckButton.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"

namespace tarvik {

CColorSelectCheckButton::CColorSelectCheckButton(CDlgBase& parent, unsigned id, const Rect& rect,
                                                 std::u16string text, int visible, int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
{
}

Rect CColorSelectCheckButton::Swatch() const
{
    // The inset is given in design pixels and scaled, so the frame border grows with the display
    // scale.
    const int inset = Scaled(kColorFrameDesignInset);
    return {rect_.left + inset, rect_.top + inset, rect_.right - inset, rect_.bottom - inset};
}

void CColorSelectCheckButton::Draw(Canvas& canvas, const Rect&)
{
    DrawImage(canvas, selected != 0 ? Slot::Down : Slot::Normal);
    canvas.FillRect(Swatch(), color);
}

bool CColorSelectCheckButton::OnLButtonDblClk(unsigned, Point p)
{
    // A locked slot ignores double clicks and reports no change.
    if (locked != 0)
        return false;
    // A double click outside only resets the look to normal and reports nothing.
    if (!Inside(p))
        return SetState(ButtonState::Normal);
    const bool changed = SetState(ButtonState::Hover);
    NotifyEvent(ControlEvent::DoubleClick);
    return changed;
}

void CColorSelectCheckButton::AddAccessibleStates(AccessibleStates& states) const
{
    states.checkable = true;
    states.checked = selected != 0;
}

} // namespace tarvik
