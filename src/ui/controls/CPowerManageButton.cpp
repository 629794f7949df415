#include "ui/controls/CPowerManageButton.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"

namespace tarvik {

CPowerManageButton::CPowerManageButton(CDlgBase& parent, const Rect& rect, std::u16string text, int visible,
                                       int enabled, int locked)
    : CButtonBase(parent, ControlId::SleepTimeFan, rect, std::move(text), visible, enabled, locked)
{
}

bool CPowerManageButton::SetValueImage(int minutes, const std::filesystem::path& relativeName)
{
    return Offered(minutes) && LoadImage(SlotOf(minutes), relativeName);
}

CPowerManageButton::Triangle CPowerManageButton::WedgeOf(int minutes) const
{
    const auto place = [this](Point design) {
        return Point{rect_.left + Scaled(design.x), rect_.top + Scaled(design.y)};
    };
    const std::size_t k = std::size_t(minutes - kFanFirstMinutes);
    return {place(kFanRim[k]), place(kFanRim[k + 1]), place(kFanCentre)};
}

int CPowerManageButton::MinutesAt(Point p) const
{
    for (int minutes = kFanFirstMinutes; minutes <= kFanLastMinutes; ++minutes)
        if (polygonContains(WedgeOf(minutes), p))
            return minutes;
    return 0;
}

void CPowerManageButton::Draw(Canvas& canvas, const Rect&)
{
    if (Offered(value))
        DrawImage(canvas, SlotOf(value));
}

bool CPowerManageButton::OnLButtonUp(unsigned, Point p)
{
    if (locked != 0)
        return false;
    if (!Inside(p))
        return SetState(ButtonState::Normal);
    const int minutes = MinutesAt(p);
    if (minutes == 0)
        return false;
    SetState(ButtonState::Hover);
    value = minutes;
    NotifyEvent(ControlEvent::Click);
    return true;
}

} // namespace tarvik
