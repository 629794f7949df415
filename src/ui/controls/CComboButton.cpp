/*
 * Implements the drop-down opener. OnMouseMove runs the base hover logic, then reports entering or
 * leaving to the creator's notify message. hoverCount_, hoverLatch_ and leaveSent_ limit how often
 * each report goes out. While SetOpen(true) holds, the lit look stays and leave reports are held
 * back. Clicks go to the notify message and presses to the common event, both skipped while
 * greyed.
 */
#include "ui/controls/CComboButton.h"

#include "platform/VirtualKeys.h"
#include "ui/ControlEvents.h"

namespace tarvik {

CComboButton::CComboButton(CDlgBase& parent, std::uint32_t notifyMessage, unsigned id, const Rect& rect,
                           std::u16string text, unsigned textFormat, int visible, int enabled, int locked)
    : CTextButton(parent, id, rect, std::move(text), textFormat, visible, enabled, locked),
      notifyMessage_(notifyMessage)
{
}

void CComboButton::SetOpen(bool open)
{
    if (open == open_)
        return;
    open_ = open;
    InvalidateSelf();
}

void CComboButton::Draw(Canvas& canvas, const Rect&)
{
    // Lit while open, hovered or pressed; pressed reuses the hover picture.
    const bool lit = open_ || State() != ButtonState::Normal;
    if (HasImage(Slot::Normal))
        DrawImage(canvas, lit ? Slot::Hover : Slot::Normal);
    // showDisable swaps in the fixed disabled text but keeps the colour choice.
    DrawCaption(canvas, showDisable != 0 ? std::u16string(kComboDisabledText) : text_,
                lit ? kHoverTextColor : kNormalTextColor);
}

bool CComboButton::OnMouseMove(unsigned flags, Point p)
{
    if (!FollowsHover())
        return false;
    const bool changed = CTextButton::OnMouseMove(flags, p);
    if (Inside(p))
        ReportEntered();
    else
        ReportLeft();
    return changed;
}

void CComboButton::ReportEntered()
{
    // Each report while hoverCount_ runs 0..kComboHoverRepeats increments it, and one more sets
    // the latch, so a stay sends at most kComboHoverRepeats + 2 enter reports.
    if (hoverLatch_)
        return;
    // One stay reports entering on its first few moves only; leaving starts the count again.
    if (hoverCount_ > kComboHoverRepeats)
        hoverLatch_ = true;
    else
        ++hoverCount_;
    // Clearing leaveSent_ arms the next leave report; it starts true, so no leave goes out before
    // the first enter.
    leaveSent_ = false;
    Notify(notifyMessage_, Id(), ControlEvent::PointerEntered);
}

void CComboButton::ReportLeft()
{
    // A leave while open is skipped, not queued; the next move outside after SetOpen(false) sends
    // it.
    if (leaveSent_ || open_)
        return;
    // Leaving resets the enter limit for the next stay.
    hoverLatch_ = false;
    hoverCount_ = 0;
    leaveSent_ = true;
    Notify(notifyMessage_, Id(), ControlEvent::PointerLeft);
}

void CComboButton::OnPress()
{
    // Greyed silences presses and clicks only; enter and leave reports still go out.
    if (greyed == 0)
        NotifyEvent(ControlEvent::Press);
}

void CComboButton::OnClick()
{
    if (greyed == 0)
        Notify(notifyMessage_, Id(), ControlEvent::Click);
}

std::optional<Point> CComboButton::KeyClickPoint(int virtualKey) const
{
    if (virtualKey != VirtualKey::Down)
        return std::nullopt;
    // Down acts as a click at the centre; e.g. rect 10,20,110,40 gives point (60,30). Any other
    // key returns none.
    return Point{(rect_.left + rect_.right) / 2, (rect_.top + rect_.bottom) / 2};
}

} // namespace tarvik
