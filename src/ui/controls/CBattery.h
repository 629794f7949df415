#pragma once

#include "ui/controls/CButtonBase.h"

#include <cstdint>

namespace tarvik {

// The battery gauge (id 3406, locked). The status display writes mode (BatteryMode), level and
// chargeLevel, then repaints it.
// - Level: the empty picture, and over it the full picture's fill band clipped from the bottom to
//   level percent (at least one design row, so an empty battery still shows a sliver).
// - Charging: the charging picture's fill band clipped to chargeLevel percent, then the charge mark.
// - Full: the full picture, then the charge mark.
class CBattery final : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::ProgressBar; }
    std::optional<AccessibleNumber> AccessibleNumeric() const override;
    CBattery(CDlgBase& parent, const Rect& rect, std::u16string text = {}, int visible = 1, int enabled = 1);

    int mode = BatteryMode::Level;
    // Percent; values above 100 show as 100.
    std::uint8_t level = kBatteryFullLevel;
    // Percent of the fill shown while charging; the status display steps it.
    int chargeLevel = kInitialChargeLevel;

    // The four pictures; true when they loaded.
    bool SetFullImage(const std::filesystem::path& relativeName);
    bool SetEmptyImage(const std::filesystem::path& relativeName);
    bool SetChargingImage(const std::filesystem::path& relativeName);
    bool SetChargeMarkImage(const std::filesystem::path& relativeName);

    void Draw(Canvas& canvas, const Rect& paint) override;

private:
    static constexpr Slot kFullSlot{0};
    static constexpr Slot kEmptySlot{1};
    static constexpr Slot kChargingSlot{2};
    static constexpr Slot kChargeMarkSlot{3};

    // The fill band of the slot's picture up to `percent`.
    void DrawFill(Canvas& canvas, Slot slot, int percent) const;
};

} // namespace tarvik
