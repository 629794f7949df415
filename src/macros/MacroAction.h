#pragma once

#include <array>
#include <cstdint>

namespace tarvik {

// One macro step, four bytes kept in the order they are written to files and sent to the mouse.
// Byte 0 is the action code (a key code, 0xE0..0xE7 for mouse actions, 3 for a delay); the meaning
// of bytes 1..3 depends on it (release flag, movement amount or a big-endian 24-bit delay).
struct MacroAction {
    std::array<std::uint8_t, 4> bytes{};

    friend bool operator==(const MacroAction&, const MacroAction&) = default;
};

static_assert(sizeof(MacroAction) == 4);

// Codes below this are delays to everything that only tells commands from delays (the action
// list, the edit dialogs, the command count); the device encoder alone looks for the delay code 3.
inline constexpr std::uint8_t kFirstCommandActionCode = 8;

[[nodiscard]] constexpr bool IsCommandAction(const MacroAction& action)
{
    return action.bytes[0] >= kFirstCommandActionCode;
}

} // namespace tarvik
