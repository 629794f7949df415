/*
 * Draws only the link caption, coloured by state, and turns hover changes into one entered or left
 * notification each.
 */
#include "ui/controls/CLinkButton.h"

#include "ui/ControlEvents.h"

namespace tarvik {

CLinkButton::CLinkButton(CDlgBase& parent, const Rect& rect, std::u16string text, unsigned textFormat,
                         int visible, int enabled, int locked)
    : CTextButton(parent, ControlId::LinkButton, rect, std::move(text), textFormat, visible, enabled, locked)
{
}

void CLinkButton::Draw(Canvas& canvas, const Rect&)
{
    DrawCaption(canvas, text_, TextColorOfLook(State()));
}

bool CLinkButton::OnMouseMove(unsigned flags, Point p)
{
    // Without hover following there is no state change and no report.
    if (!FollowsHover())
        return false;
    const bool changed = CTextButton::OnMouseMove(flags, p);
    const bool inside = Inside(p);
    // hoverSent_ remembers the last report, so repeated moves on the same side send nothing; the
    // first move inside after construction sends entered.
    if (inside != hoverSent_) {
        hoverSent_ = inside;
        NotifyEvent(inside ? ControlEvent::PointerEntered : ControlEvent::PointerLeft);
    }
    return changed;
}


} // namespace tarvik
