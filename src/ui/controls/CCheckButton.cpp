/*
 * Implements a text button that toggles between two states. OnClick flips the checked flag and
 * then notifies. SetChecked changes the flag from outside and repaints. Draw takes its picture
 * slot, caption and colour from Look, which treats checked the same as pressed.
 */
#include "ui/controls/CCheckButton.h"

#include "ui/ControlEvents.h"

namespace tarvik {

CCheckButton::CCheckButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text,
                           unsigned textFormat, int visible, int enabled, int locked)
    : CTextButton(parent, id, rect, std::move(text), textFormat, visible, enabled, locked)
{
}

void CCheckButton::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    InvalidateSelf();
}

void CCheckButton::SetTexts(std::u16string unchecked, std::u16string checked)
{
    uncheckedText_ = std::move(unchecked);
    checkedText_ = std::move(checked);
}

int CCheckButton::Look() const
{
    // A checked button keeps the pressed look even under the pointer; only an unchecked one shows
    // normal or hover.
    if (State() == ButtonState::Pressed || checked_)
        return ButtonState::Pressed;
    return State();
}

void CCheckButton::Draw(Canvas& canvas, const Rect&)
{
    // Without a normal picture nothing is drawn, not even the caption.
    if (!HasImage(Slot::Normal))
        return;
    const int look = Look();
    const bool checkedLook = look == ButtonState::Pressed;
    // An empty replacement falls back to the constructor caption; e.g. SetTexts(u"", u"On") shows
    // the caption when unchecked and "On" when checked.
    const std::u16string& replacement = checkedLook ? checkedText_ : uncheckedText_;
    const ColorRef color = checkedLook ? checkedColor : look == ButtonState::Hover ? hoverColor : normalColor;
    DrawImage(canvas, SlotOfLook(look));
    DrawCaption(canvas, replacement.empty() ? text_ : replacement, color);
}

void CCheckButton::OnClick()
{
    // The flag flips before the notification, so a handler calling IsChecked already sees the new
    // state.
    checked_ = !checked_;
    NotifyEvent(ControlEvent::Click);
}

AccessibleRole CCheckButton::Role() const { return AccessibleRole::CheckBox; }

void CCheckButton::AddAccessibleStates(AccessibleStates& states) const
{
    states.checkable = true;
    states.checked = checked_;
}

} // namespace tarvik
