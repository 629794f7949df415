/*
 * Draws the battery gauge by mode from four picture slots. Fill bands are clipped to a percentage
 * through DrawBottomRows. The gauge is exposed to accessibility as a progress value.
 */
#include "ui/controls/CBattery.h"

#include "ui/UiScale.h"
#include "ui/controls/BottomFill.h"

#include <algorithm>

namespace tarvik {

CBattery::CBattery(CDlgBase& parent, const Rect& rect, std::u16string text, int visible, int enabled)
    : CButtonBase(parent, ControlId::BatteryGauge, rect, std::move(text), visible, enabled, 1)
{
}

bool CBattery::SetFullImage(const std::filesystem::path& relativeName) { return LoadImage(kFullSlot, relativeName); }

bool CBattery::SetEmptyImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kEmptySlot, relativeName);
}

bool CBattery::SetChargingImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kChargingSlot, relativeName);
}

bool CBattery::SetChargeMarkImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kChargeMarkSlot, relativeName);
}

void CBattery::DrawFill(Canvas& canvas, Slot slot, int percent) const
{
    // Integer division truncates the band height in design rows. The clamp keeps at least one row
    // at 0 percent and caps values past the full level at the whole band.
    const int fill =
        std::clamp(percent * kBatteryFillDesignHeight / kBatteryFullLevel, 1, kBatteryFillDesignHeight);
    // The unfilled rows are counted down from the band's design top, converted to device pixels,
    // and placed relative to the control's top.
    const int fillTop = int(float(kBatteryFillDesignOffset + kBatteryFillDesignHeight - fill) * UiScale()) + rect_.top;
    DrawBottomRows(canvas, Picture(slot), ImageSize(), rect_, fillTop);
}

void CBattery::Draw(Canvas& canvas, const Rect&)
{
    // The order of drawing matters. In Level mode the empty picture goes down first so the fill
    // covers it, and the charge mark is drawn last so it sits on top. Any other mode value draws
    // nothing.
    switch (mode) {
    case BatteryMode::Level:
        DrawImage(canvas, kEmptySlot);
        DrawFill(canvas, kFullSlot, level);
        return;
    case BatteryMode::Charging:
        DrawFill(canvas, kChargingSlot, chargeLevel);
        DrawImage(canvas, kChargeMarkSlot);
        return;
    case BatteryMode::Full:
        DrawImage(canvas, kFullSlot);
        DrawImage(canvas, kChargeMarkSlot);
        return;
    default:
        return;
    }
}

std::optional<AccessibleNumber> CBattery::AccessibleNumeric() const
{
    // Reports level in every mode, including while charging, on a range of 0 to the full level in
    // steps of 1.
    return AccessibleNumber{double(level), 0, double(kBatteryFullLevel), 1};
}

} // namespace tarvik
