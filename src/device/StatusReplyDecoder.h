#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tarvik {

enum class ChargeState : std::uint8_t { OnBattery = 0, Charging = 1, Charged = 2 };

// What a status reply says.
struct StatusReport {
    // Only a reply carrying the device tag "M021" says whether the mouse is linked.
    std::optional<bool> linked;
    std::uint8_t sensorId = 0;
    // Percent; a charged mouse reports 100 whatever its level byte says.
    std::uint8_t batteryPercent = 0;
    ChargeState charge = ChargeState::OnBattery;
};

// Decodes a 33-byte status reply. Nothing for a reply that does not echo the status query (byte 2
// 0x20, byte 3 0x00) or is shorter than a report.
[[nodiscard]] std::optional<StatusReport> DecodeStatusReply(std::span<const std::uint8_t> reply);

} // namespace tarvik
