#pragma once

#include "device/DeviceConstants.h"

#include <array>
#include <cstdint>

namespace tarvik {

// The 33-byte HID report of every command, status query and status reply. Byte 0 is the report ID.
using FeatureReport = std::array<std::uint8_t, kDeviceReportLength>;

} // namespace tarvik

namespace tarvik {
static_assert(Frame::kPayloadAt + Frame::kMaxPayload == kDeviceReportLength, "a full payload ends the report");
static_assert(StatusReply::kLinkAt < kDeviceReportLength);
} // namespace tarvik
