/*
 * Turns a release on the fan into a minute value. MinutesAt tries each offered minute in turn and
 * tests the wedge that WedgeOf builds for it; OnLButtonUp then stores the hit and reports a click.
 * Draw shows the picture that SetValueImage stored for the current value, in a slot counted from
 * the first offered minute. The keyboard path uses the same geometry: KeyClickPoint returns a
 * point inside the target wedge, so a key acts as a click there.
 */
#include "ui/controls/CPowerManageButton.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/SliderTicks.h"

namespace tarvik {

CPowerManageButton::CPowerManageButton(CDlgBase& parent, const Rect& rect, std::u16string text, int visible,
                                       int enabled, int locked)
    : CButtonBase(parent, ControlId::SleepTimeFan, rect, std::move(text), visible, enabled, locked)
{
}

bool CPowerManageButton::SetValueImage(int minutes, const std::filesystem::path& relativeName)
{
    // Offered is tested first, so an out-of-range minute never reaches SlotOf. With 3 as the first
    // offered minute, 5 minutes loads slot 2.
    return Offered(minutes) && LoadImage(SlotOf(minutes), relativeName);
}

CPowerManageButton::Triangle CPowerManageButton::WedgeOf(int minutes) const
{
    const auto place = [this](Point design) {
        return Point{rect_.left + Scaled(design.x), rect_.top + Scaled(design.y)};
    };
    // Wedge k is bounded by rim points k and k+1 and the centre, so kFanRim holds one more point
    // than there are wedges. Callers pass only offered minutes.
    const std::size_t k = std::size_t(minutes - kFanFirstMinutes);
    return {place(kFanRim[k]), place(kFanRim[k + 1]), place(kFanCentre)};
}

int CPowerManageButton::MinutesAt(Point p) const
{
    for (int minutes = kFanFirstMinutes; minutes <= kFanLastMinutes; ++minutes)
        if (PolygonContains(WedgeOf(minutes), p))
            return minutes;
    // 0 is not an offered minute, so it marks a miss.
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
    // State and value change only on a wedge hit; a release between wedges leaves both as they
    // were.
    SetState(ButtonState::Hover);
    value = minutes;
    NotifyEvent(ControlEvent::Click);
    return true;
}

std::optional<AccessibleNumber> CPowerManageButton::AccessibleNumeric() const
{
    return AccessibleNumber{double(value), double(kFanFirstMinutes), double(kFanLastMinutes), 1};
}

std::optional<Point> CPowerManageButton::KeyClickPoint(int virtualKey) const
{
    const int steps = kFanLastMinutes - kFanFirstMinutes + 1;
    const std::optional<int> step = KeyTarget(virtualKey, value - kFanFirstMinutes, steps);
    if (!step)
        return std::nullopt;
    const Triangle wedge = WedgeOf(kFanFirstMinutes + *step);
    // This is the average of the three corners, truncated by integer division: x values of 10, 11
    // and 13 give 11.
    return Point{(wedge[0].x + wedge[1].x + wedge[2].x) / 3, (wedge[0].y + wedge[1].y + wedge[2].y) / 3};
}

} // namespace tarvik
