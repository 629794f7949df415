#include "device/DeviceConstants.h"
#include "device/DpiPollingNotification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> report(data, size);
    if (!tarvik::IsDpiPollingNotification(report))
        return 0;
    // What the reader thread forwards of an accepted report, and what the window makes of it.
    const std::optional<tarvik::DpiPollingChange> change = tarvik::DecodeDpiPollingChange(
        report[tarvik::Notification::kIntervalAt], report[tarvik::Notification::kLevelAt]);
    if (change
        && (change->dpiLevelOrdinal < 0 || change->dpiLevelOrdinal >= tarvik::Notification::kLevelCount
            || change->pollingIndex >= tarvik::kPollingRateNames.size() || change->pollingRateName.empty()))
        __builtin_trap();
    return 0;
}
