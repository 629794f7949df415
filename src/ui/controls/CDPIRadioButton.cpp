/*
 * Implements the level-count selector. Level maps the control id to a level 0..7. OnClick writes a
 * run of low bits into the shared DpiLevelMask, and Look and the accessible checked state read the
 * control's own bit back. Every selector at or below the clicked one therefore draws as pressed.
 * Draw adds a label of value times the label step.
 */
#include "ui/controls/CDPIRadioButton.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/SelectionWords.h"

namespace tarvik {
namespace {

// Only the low byte of DpiLevelMask belongs to the selectors; OnClick keeps all higher bits.
constexpr std::uint32_t kLevelByte = 0xFF;
constexpr int kNoLevel = -1;

std::u16string DecimalText(int number)
{
    // to_string yields ASCII digits, so widening each char to char16_t gives the same text.
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

} // namespace

CDPIRadioButton::CDPIRadioButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text,
                                 int visible, int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
{
}

int CDPIRadioButton::Level() const
{
    if (Id() < ControlId::FirstDpiLevel || Id() > ControlId::LastDpiLevel)
        return kNoLevel;
    // An id outside the selector range returns kNoLevel, so Look, OnClick and the checked state
    // leave the mask out.
    return int(Id() - ControlId::FirstDpiLevel);
}

int CDPIRadioButton::Look() const
{
    const int level = Level();
    if (level != kNoLevel && (DpiLevelMask() & (1u << level)) != 0)
        return ButtonState::Pressed;
    return State();
}

void CDPIRadioButton::Draw(Canvas& canvas, const Rect&)
{
    DrawImage(canvas, SlotOfLook(Look()));
    const Rect label{rect_.left, rect_.top, rect_.right, rect_.top + Scaled(kDpiLabelDesignHeight)};
    // The active level's label uses the selection colour in place of labelColor.
    canvas.DrawText(DecimalText(value * kDpiLabelStep), label, Font(), active ? kListSelectionColor : labelColor,
                    TextFormat::Center | TextFormat::SingleLine | TextFormat::WordEllipsis);
}

void CDPIRadioButton::OnClick()
{
    const int level = Level();
    if (level != kNoLevel) {
        // For level k this sets bits 0..k: level 2 gives (2 << 2) - 1 = 7, binary 111, and level 7
        // gives 255, the whole byte.
        const std::uint32_t levels = (2u << level) - 1;
        DpiLevelMask() = (DpiLevelMask() & ~kLevelByte) | levels;
    }
    NotifyEvent(ControlEvent::Click);
}

void CDPIRadioButton::AddAccessibleStates(AccessibleStates& states) const
{
    const int level = Level();
    states.checkable = true;
    states.checked = level != kNoLevel && (DpiLevelMask() & (1u << level)) != 0;
    states.selected = active;
}

std::u16string CDPIRadioButton::AccessibleValue() const { return DecimalText(value * kDpiLabelStep); }

} // namespace tarvik
