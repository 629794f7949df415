#pragma once

#include "device/download/SettingsPayloads.h"

#include <array>
#include <cstdint>

namespace tarvik {

// What the tool believes the mouse holds: per command, the payload last sent (or synchronised).
struct LastSentCaches {
    ButtonPayload buttons{};
    DpiPayload dpi{};
    DpiColorPayload dpiColors{};
    std::uint8_t polling = 0;
    std::uint8_t lift = 0;
    std::uint8_t debounce = 0;
    LightingPayload lighting{};
    PowerPayload power{};
    std::uint8_t wake = 0;
    // By macro slot number: the first bytes of the encoding last produced for it.
    std::array<std::array<std::uint8_t, kMacroCompareSize>, kMacroSlotCount> macros{};

    // Right after a synchronisation: nothing is known to be in the mouse. Every byte is inverted,
    // so every payload of the synchronised profile differs and the next pass sends all of it.
    void MarkUnknown()
    {
        const auto invert = [](auto& bytes) {
            for (auto& byte : bytes)
                byte = std::uint8_t(~byte);
        };
        invert(buttons);
        invert(dpi);
        invert(dpiColors);
        polling = std::uint8_t(~polling);
        lift = std::uint8_t(~lift);
        debounce = std::uint8_t(~debounce);
        invert(lighting);
        invert(power);
        wake = std::uint8_t(~wake);
        for (auto& slot : macros)
            invert(slot);
    }
};

} // namespace tarvik
