#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarvik {

// Whether an input report is the mouse telling that its own buttons changed the DPI level or the
// polling rate (report ID 5, type 6, long enough to hold both values). Readers forward only these.
[[nodiscard]] bool IsDpiPollingNotification(std::span<const std::uint8_t> report);

// What such a notification asks the profile to become.
struct DpiPollingChange {
    int dpiLevelOrdinal = 0;        // counted among the enabled levels, 0 = first
    std::uint8_t pollingIndex = 0;  // 0..3 = 125, 250, 500, 1000 Hz
    std::u16string_view pollingRateName;
};

// From the notification's report interval byte (8, 4, 2, anything else 1 ms) and its 1-based DPI
// level byte. Nothing for a level byte outside 1..8, which names no level a profile holds.
[[nodiscard]] std::optional<DpiPollingChange> DecodeDpiPollingChange(std::uint8_t intervalMs, std::uint8_t level);

} // namespace tarvik
