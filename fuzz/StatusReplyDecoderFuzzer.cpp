#include "device/DeviceConstants.h"
#include "device/StatusReplyDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> reply(data, size);
    const std::optional<tarvik::StatusReport> report = tarvik::DecodeStatusReply(reply);
    if (!report)
        return 0;
    // Only a whole reply that echoes the status query decodes, and a charged mouse is full.
    if (size < std::size_t(tarvik::kDeviceReportLength) || reply[tarvik::StatusReply::kEchoAt] != tarvik::Command::kStatusQuery
        || (report->charge == tarvik::ChargeState::Charged && report->batteryPercent != tarvik::StatusReply::kFullBattery))
        __builtin_trap();
    return 0;
}
