#pragma once

#include "device/StatusReplyDecoder.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvik {

// What the tray icon's tooltip says about the battery, in the interface language.
struct TrayBatteryTexts {
    std::u16string battery;  // "Battery"
    std::u16string charging; // "Charging"
    std::u16string charged;  // "Charged"
};

struct TrayBattery {
    std::uint8_t percent = 0;
    ChargeState charge = ChargeState::OnBattery;
};

// The program's name, then, when the battery is known, a line with its level and, while on the
// cable, the charge state: "Gaming Mouse\nBattery: 76%, Charging".
[[nodiscard]] std::u16string TrayTooltip(const std::u16string& name, const TrayBatteryTexts& texts,
                                         const std::optional<TrayBattery>& battery);

} // namespace tarvik
