#pragma once

#include "device/download/DownloadConstants.h"
#include "settings/ProfileSettings.h"

#include <array>
#include <cstdint>
#include <span>

namespace tarvik {

// How a profile becomes the payload bytes of the settings frames. Pure functions: the senders and
// the cache synchronisation build with the same code, so what is cached is what would be sent.

using ButtonPayload = std::array<std::uint8_t, kButtonPayloadSize>;
using DpiPayload = std::array<std::uint8_t, kDpiCompareSize>;
using DpiColorPayload = std::array<std::uint8_t, kDpiColorPayloadSize>;
using LightingPayload = std::array<std::uint8_t, kLightingAreaSize>;
using PowerPayload = std::array<std::uint8_t, kPowerPayloadSize>;

// The profile button that sits at a device button index (the mouse swaps 3 and 4).
[[nodiscard]] std::size_t ProfileButtonOfDeviceIndex(std::size_t deviceIndex);

[[nodiscard]] ButtonPayload BuildButtonPayload(const ProfileSettings& profile);
// deviceCodes: the sensor's DPI table, the device code of each index. Levels whose index lies
// outside it send code 0.
[[nodiscard]] DpiPayload BuildDpiPayload(const ProfileSettings& profile, std::span<const std::uint16_t> deviceCodes);
[[nodiscard]] DpiColorPayload BuildDpiColorPayload(const ProfileSettings& profile);
[[nodiscard]] std::uint8_t BuildPollingPayload(const ProfileSettings& profile);
[[nodiscard]] std::uint8_t BuildLiftPayload(const ProfileSettings& profile);
[[nodiscard]] std::uint8_t BuildDebouncePayload(const ProfileSettings& profile);
// Byte 0 is L, the number of meaningful bytes after it; the rest is zero.
[[nodiscard]] LightingPayload BuildLightingPayload(const ProfileSettings& profile);
[[nodiscard]] PowerPayload BuildPowerPayload(const ProfileSettings& profile);
[[nodiscard]] std::uint8_t BuildWakePayload(const ProfileSettings& profile);

} // namespace tarvik
