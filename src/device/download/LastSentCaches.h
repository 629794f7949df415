#pragma once

#include "device/download/SettingsPayloads.h"

#include <array>
#include <cstdint>

namespace tarvik {

// What the tool believes the mouse holds: per command, the payload last sent (or synchronised).
struct LastSentCaches {
    ButtonPayload buttons{};
    DpiPayload dpi{};
    DpiColourPayload dpiColours{};
    std::uint8_t polling = 0;
    std::uint8_t lift = 0;
    std::uint8_t debounce = 0;
    LightingPayload lighting{};
    PowerPayload power{};
    std::uint8_t wake = 0;
    // By macro slot number: the first bytes of the encoding last produced for it.
    std::array<std::array<std::uint8_t, kMacroCompareSize>, kMacroSlotCount> macros{};
};

} // namespace tarvik
