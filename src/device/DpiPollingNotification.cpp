/*
 * Recognises the mouse's DPI/polling notifications and turns their interval and level bytes into a
 * profile change.
 */
#include "device/DpiPollingNotification.h"

#include "device/DeviceConstants.h"

#include <algorithm>

namespace tarvik {

bool IsDpiPollingNotification(std::span<const std::uint8_t> report)
{
    return report.size() >= Notification::kMinimumLength && report[0] == Notification::kInputReportId
           && report[Notification::kTypeAt] == Notification::kDpiPollingType;
}

std::optional<DpiPollingChange> DecodeDpiPollingChange(std::uint8_t intervalMs, std::uint8_t level)
{
    if (level < 1 || level > Notification::kLevelCount)
        return std::nullopt;
    // Any interval the table does not list is read as the last one, 1 ms.
    const auto found = std::find(kPollingIntervalsMs.begin(), kPollingIntervalsMs.end() - 1, intervalMs);
    const auto index = static_cast<std::size_t>(found - kPollingIntervalsMs.begin());
    // The level byte is 1-based and the ordinal 0-based: level byte 3 becomes ordinal 2.
    return DpiPollingChange{level - 1, static_cast<std::uint8_t>(index), kPollingRateNames[index]};
}

} // namespace tarvik
