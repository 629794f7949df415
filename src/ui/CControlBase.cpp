/*
 * Base behaviour for the controls of a skinned dialog: holds the rectangle, caption, visibility
 * and enabled flags, repaints its rectangle through the parent dialog when any of these changes,
 * and sends notifications and loads skin pictures through that dialog. The virtual defaults do
 * nothing, return false or return empty values, so each kind of control overrides only what it
 * uses.
 */
#include "ui/CControlBase.h"

#include "ui/CDlgBase.h"
#include "ui/UiFonts.h"

namespace tarvik {

// visible and enabled become bools through != 0; locked stays an int. The font starts from the
// dialog's text font.
CControlBase::CControlBase(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, int visible,
                           int enabled, int locked)
    : locked(locked)
    , rect_(rect)
    , text_(std::move(text))
    , visible_(visible != 0)
    , enabled_(enabled != 0)
    , parent_(parent)
    , id_(id)
    , font_(ControlFont(parent.Texts().Font()))
{
}

CControlBase::~CControlBase() = default;

int CControlBase::ResetPress(int) { return 0; }

void CControlBase::SetRect(const Rect& rect) { rect_ = rect; }

Rect CControlBase::GetRect() const { return rect_; }

void CControlBase::SetText(const std::u16string& text)
{
    // An equal caption returns before invalidating, so no repaint is asked for.
    if (text == text_)
        return;
    text_ = text;
    InvalidateSelf();
}

std::u16string CControlBase::GetText() const { return text_; }

void CControlBase::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    InvalidateSelf();
}

void CControlBase::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    InvalidateSelf();
}

// Each default reports no change of look to the dialog.
bool CControlBase::OnMouseMove(unsigned, Point) { return false; }
bool CControlBase::OnLButtonDown(unsigned, Point) { return false; }
bool CControlBase::OnLButtonUp(unsigned, Point) { return false; }
bool CControlBase::OnRButtonUp(unsigned, Point) { return false; }
bool CControlBase::OnLButtonDblClk(unsigned, Point) { return false; }
void CControlBase::ReleaseImages() {}

AccessibleRole CControlBase::Role() const { return AccessibleRole::StaticText; }

bool CControlBase::TakesFocus() const
{
    // Static text, graphics and progress bars never take focus; every other role does only while
    // unlocked.
    switch (Role()) {
    case AccessibleRole::StaticText:
    case AccessibleRole::Graphic:
    case AccessibleRole::ProgressBar:
        return false;
    default:
        return locked == 0;
    }
}

// An empty accessible name falls back to the caption.
std::u16string CControlBase::AccessibleName() const { return accessibleName_.empty() ? text_ : accessibleName_; }

std::u16string CControlBase::AccessibleValue() const { return {}; }

std::optional<AccessibleNumber> CControlBase::AccessibleNumeric() const { return std::nullopt; }

void CControlBase::AddAccessibleStates(AccessibleStates&) const {}

std::optional<Point> CControlBase::KeyClickPoint(int) const { return std::nullopt; }

std::uint32_t CControlBase::ChoiceGroup() const { return 0; }

// Integer halves: a rectangle from (0,0) to (11,5) gives (5,2).
Point CControlBase::ActionPoint() const { return {(rect_.left + rect_.right) / 2, (rect_.top + rect_.bottom) / 2}; }

void CControlBase::SetFont(int height, const std::u16string& face)
{
    font_ = ControlFont(parent_.Texts().Font(), height, face);
}

MessageResult CControlBase::Notify(std::uint32_t message, WParam wParam, LParam lParam) const
{
    // Sent to the dialog's own window through its host.
    return parent_.Host().Send(parent_.Window(), message, wParam, lParam);
}

// The message is the control's id, wParam 0 and lParam the event code.
MessageResult CControlBase::NotifyEvent(int event) const { return Notify(id_, 0, event); }

std::unique_ptr<Image> CControlBase::LoadSkin(const std::filesystem::path& relativeName) const
{
    return parent_.GetPlatform().GetGraphics().LoadImageFile(parent_.SkinPath(relativeName));
}

// Uses the current rect_; SetRect stores a new one without repainting either area.
void CControlBase::InvalidateSelf() const { parent_.InvalidateRect(rect_); }

} // namespace tarvik
