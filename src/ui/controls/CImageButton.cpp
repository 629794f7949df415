/*
 * Implements the push button with two drawing paths. A loaded resource strip wins and draws the
 * cell for the current state over the whole rectangle. Otherwise the skin pictures and caption are
 * drawn. Only the profile list button also reports pointer moves while hovered inside.
 */
#include "ui/controls/CImageButton.h"

#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"

namespace tarvik {

CImageButton::CImageButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text,
                           unsigned textFormat, int visible, int enabled, int locked)
    : CTextButton(parent, id, rect, std::move(text), textFormat, visible, enabled, locked)
{
}

bool CImageButton::LoadStripFromResource(int resource)
{
    auto strip = Parent().GetPlatform().GetGraphics().LoadPngResource(resource);
    // A failed load leaves any earlier strip in place.
    if (!strip || strip->IsNull())
        return false;
    strip_ = std::move(strip);
    return true;
}

void CImageButton::Draw(Canvas& canvas, const Rect&)
{
    // The strip path draws no caption.
    if (strip_) {
        canvas.DrawImage(*strip_, rect_, StripCell(*strip_, State()));
        return;
    }
    if (!HasImage(Slot::Normal))
        return;
    // Pressed keeps the hover picture; only the caption turns yellow.
    DrawImage(canvas, State() == ButtonState::Normal ? Slot::Normal : Slot::Hover);
    DrawCaption(canvas, text_, TextColorOfLook(State()));
}

bool CImageButton::OnMouseMove(unsigned flags, Point p)
{
    // Inside is tested on this move's point and only while FollowsHover holds; the report is sent
    // after the base handler has updated the state.
    const bool reportsMoves = Id() == ControlId::ProfileListButton && FollowsHover() && Inside(p);
    const bool changed = CTextButton::OnMouseMove(flags, p);
    if (reportsMoves)
        NotifyEvent(ControlEvent::PointerMoving);
    return changed;
}

void CImageButton::ReleaseImages()
{
    CTextButton::ReleaseImages();
    // After release, Draw no longer takes the strip path.
    strip_.reset();
}

void CImageButton::OnClick()
{
    // The id goes out as both the message and wParam, with Click as lParam.
    Notify(Id(), Id(), ControlEvent::Click);
}

} // namespace tarvik
