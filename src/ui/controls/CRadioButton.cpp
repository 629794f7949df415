/*
 * Draws and reports a radio button whose checked state lives in the shared radio selection, not in
 * the control. Look, the accessibility states and ChoiceGroup all query that selection by id.
 * OnClick writes it before reporting the click, so a listener already sees the new selection.
 */
#include "ui/controls/CRadioButton.h"

#include "ui/ControlEvents.h"
#include "ui/controls/RadioGroups.h"

namespace tarvik {

CRadioButton::CRadioButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, int visible,
                           int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
{
}

int CRadioButton::Look() const
{
    return IsRadioSelected(Id()) ? ButtonState::Pressed : State();
}

void CRadioButton::Draw(Canvas& canvas, const Rect&)
{
    DrawImage(canvas, SlotOfLook(Look()));
}

void CRadioButton::OnClick()
{
    SelectRadio(Id());
    NotifyEvent(ControlEvent::Click);
}

std::uint32_t CRadioButton::ChoiceGroup() const
{
    const std::optional<RadioMember> member = FindRadioMember(Id());
    // A button with no group entry reports group 0.
    return member ? member->groupBits : 0;
}

void CRadioButton::AddAccessibleStates(AccessibleStates& states) const
{
    states.checkable = true;
    states.checked = IsRadioSelected(Id());
}

} // namespace tarvik
