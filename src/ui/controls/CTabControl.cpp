/*
 * Draws a tab whose look comes from the shared selected-profile slot. A profile tab compares its
 * own slot, its id minus the first profile tab id, with that slot, and OnClick writes the slot
 * before reporting the click.
 */
#include "ui/controls/CTabControl.h"

#include "ui/ControlEvents.h"
#include "ui/controls/SelectionWords.h"

namespace tarvik {
namespace {

constexpr int kSelectedLook = 2;
constexpr int kSelectedHoverLook = 3;

} // namespace

CTabControl::CTabControl(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, unsigned textFormat,
                         int visible, int enabled, int locked)
    : CTextButton(parent, id, rect, std::move(text), textFormat, visible, enabled, locked)
{
}

bool CTabControl::IsProfileTab() const
{
    return Id() >= ControlId::FirstProfileTab && Id() <= ControlId::LastProfileTab;
}

int CTabControl::Look() const
{
    // These looks double as picture slots in Draw. For example, the tab with id FirstProfileTab +
    // 2 draws slot 2 or 3 whenever the selected slot is 2, whatever its own state.
    if (IsProfileTab() && SelectedProfileTab() == ProfileSlot())
        return State() == ButtonState::Hover ? kSelectedHoverLook : kSelectedLook;
    return State();
}

void CTabControl::Draw(Canvas& canvas, const Rect&)
{
    DrawImage(canvas, Slot(Look()));
    DrawCaption(canvas, text_, kNormalTextColor);
}

bool CTabControl::OnRButtonUp(unsigned, Point p)
{
    if (locked == 0 && Inside(p))
        Notify(Id(), Id(), ControlEvent::RightClick);
    // Returns false, so a right click never reports a change.
    return false;
}

void CTabControl::OnClick()
{
    if (IsProfileTab())
        SelectedProfileTab() = ProfileSlot();
    NotifyEvent(ControlEvent::Click);
}

void CTabControl::AddAccessibleStates(AccessibleStates& states) const
{
    states.selected = Look() == ButtonState::Pressed;
}

} // namespace tarvik
