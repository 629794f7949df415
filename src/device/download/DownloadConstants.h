#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvik {

// Command codes of the settings and macro frames.
namespace Command {
inline constexpr std::uint8_t KeyAssignment = 0x04;
inline constexpr std::uint8_t DpiLevels = 0x05;
inline constexpr std::uint8_t DpiColours = 0x06;
inline constexpr std::uint8_t PollingRate = 0x07;
inline constexpr std::uint8_t Lighting = 0x08;
inline constexpr std::uint8_t LiftOff = 0x09;
inline constexpr std::uint8_t Debounce = 0x0A;
inline constexpr std::uint8_t PowerSaving = 0x0B;
inline constexpr std::uint8_t MotionWakeup = 0x0C;
inline constexpr std::uint8_t MacroData = 0x0E;
} // namespace Command

// The packet field of every frame that fits in one report.
inline constexpr std::uint8_t kSinglePacket = 0x01;
// The mouse (and the receiver's radio relay) needs this long after each frame.
inline constexpr int kFramePacingMs = 60;

inline constexpr std::size_t kButtonPayloadSize = 24;   // 8 buttons × 3 bytes, device order
inline constexpr std::size_t kDpiCompareSize = 17;      // count/level, mask, 8 × 2 code bytes, spare
inline constexpr std::size_t kDpiFrameLength = 18;
inline constexpr std::size_t kDpiColourPayloadSize = 24;
inline constexpr std::size_t kDpiColourGroupSize = 6;
inline constexpr std::size_t kDpiLevelsSent = 6;        // levels 7 and 8 never reach the mouse
inline constexpr std::size_t kLightingAreaSize = 25;    // length byte L, then up to 24 bytes
inline constexpr std::size_t kLightingSlotsSent = 7;
inline constexpr std::size_t kLiftFrameLength = 2;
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
