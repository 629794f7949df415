#pragma once

#include "device/StatusReplyDecoder.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvik {

// What the tray icon's tooltip says, in the interface language.
struct TrayTexts {
    std::u16string battery;        // "Battery"
    std::u16string charging;       // "Charging"
    std::u16string charged;        // "Charged"
    std::u16string changesWaiting; // "Changes are waiting for the mouse"
    std::u16string notAnswering;   // "The mouse is not answering"
};

struct TrayBattery {
    std::uint8_t percent = 0;
    ChargeState charge = ChargeState::OnBattery;
};

// The program's name, then, when the battery is known, a line with its level and, while on the
// cable, the charge state: "Tarvik\nBattery: 76%, Charging" (while the mouse does not answer, a line
// that says so instead); last, while changes have not reached the mouse, a line that says so. The name stays the first line alone: desktops that give a tooltip
// a title show it there.
[[nodiscard]] std::u16string TrayTooltip(const std::u16string& name, const TrayTexts& texts,
                                         const std::optional<TrayBattery>& battery, bool answering,
                                         bool changesWaiting);

} // namespace tarvik
