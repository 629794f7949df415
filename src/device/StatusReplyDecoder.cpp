/*
 * Turns a 33-byte status reply into link, sensor, charge and battery fields. Replies that are too
 * short or do not echo the status query are rejected.
 */
#include "device/StatusReplyDecoder.h"

#include "device/DeviceConstants.h"

#include <algorithm>

namespace tarvik {

namespace {

bool CarriesDeviceTag(std::span<const std::uint8_t> reply)
{
    const std::string_view tag = StatusReply::kDeviceTag;
    // Compares the tag byte by byte as unsigned values, starting at the tag position.
    // DecodeStatusReply checks the length before calling this.
    return std::equal(tag.begin(), tag.end(), reply.begin() + StatusReply::kTagAt,
                      [](char expected, std::uint8_t actual) { return static_cast<std::uint8_t>(expected) == actual; });
}

ChargeState ChargeOf(std::uint8_t byte)
{
    switch (byte) {
    case StatusReply::kChargingByte:
        return ChargeState::Charging;
    case StatusReply::kChargedByte:
        return ChargeState::Charged;
    default:
        // Any other byte reads as on battery.
        return ChargeState::OnBattery;
    }
}

} // namespace

std::optional<StatusReport> DecodeStatusReply(std::span<const std::uint8_t> reply)
{
    if (reply.size() < static_cast<std::size_t>(kDeviceReportLength))
        return std::nullopt;
    if (reply[StatusReply::kEchoAt] != Command::kStatusQuery || reply[StatusReply::kEchoReservedAt] != 0)
        return std::nullopt;

    StatusReport report;
    // Without the tag, linked stays empty, so DeviceStatus neither shows nor minimises the window.
    if (CarriesDeviceTag(reply))
        report.linked = reply[StatusReply::kLinkAt] != 0;
    report.sensorId = reply[StatusReply::kSensorIdAt];
    report.charge = ChargeOf(reply[StatusReply::kChargeAt]);
    // When charged, the full value replaces whatever the level byte says.
    report.batteryPercent =
        report.charge == ChargeState::Charged ? StatusReply::kFullBattery : reply[StatusReply::kBatteryAt];
    return report;
}

} // namespace tarvik
