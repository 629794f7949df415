#pragma once

#include "device/DeviceConstants.h"

#include <cstddef>
#include <cstdint>

namespace tarvik {

// Sizes of the settings payloads and of the macro encoding. Command codes, frame layout and pacing
// are the device link's (DeviceConstants.h).

inline constexpr std::size_t kButtonPayloadSize = 24;   // 8 buttons × 3 bytes, device order
inline constexpr std::size_t kDpiCompareSize = 17;      // count/level, mask, 8 × 2 code bytes, spare
inline constexpr std::size_t kDpiFrameLength = 18;
inline constexpr std::size_t kDpiColorPayloadSize = 24;
inline constexpr std::size_t kDpiLevelsSent = 6;        // levels 7 and 8 never reach the mouse
inline constexpr std::size_t kLightingAreaSize = 25;    // length byte L, then up to 24 bytes
inline constexpr std::size_t kLightingSlotsSent = 7;
inline constexpr std::size_t kLiftFrameLength = 2;

// The lighting area: its length byte counts the bytes after it; the mode's data follow the packed
// speed and brightness byte (brightness + 1 in the high nibble, speed + 1 in the low one).
namespace LightingArea {
inline constexpr std::size_t Length = 0;
inline constexpr std::size_t Mode = 1;
inline constexpr std::size_t SpeedAndBrightness = 2;
inline constexpr std::size_t Data = 3;
inline constexpr std::size_t ColorSize = 3; // red, green, blue
inline constexpr int BrightnessShift = 4;
inline constexpr std::uint8_t SpeedMask = 0x0F;
// Sent for a mode number no mode has: brightness and speed both at their first step.
inline constexpr std::uint8_t FirstSteps = (1 << BrightnessShift) | 1;
} // namespace LightingArea
inline constexpr std::size_t kPowerPayloadSize = 2;

inline constexpr std::size_t kMacroSlotCount = 16;      // cache rows by slot number; 1..8 are used
inline constexpr std::size_t kEncodedMacroSize = 1024;
inline constexpr std::size_t kMacroCompareSize = 512;
inline constexpr std::size_t kMacroHeaderSize = 4;
inline constexpr std::size_t kMacroRecordSize = 3;
inline constexpr std::size_t kMacroChunkDataSize = 25;
inline constexpr std::uint8_t kMacroEncodingMarker = 9;
inline constexpr std::uint8_t kDelayActionCode = 3;
inline constexpr std::uint32_t kMaxEncodedDelayMs = 0xFFF;

} // namespace tarvik
