#pragma once

#include <cstdint>

namespace tarvik {

// Function types: byte 0 of a KeyAssignment.
namespace FunctionType {
inline constexpr std::uint8_t kNone = 0x00;        // button disabled
inline constexpr std::uint8_t kQuickLaunch = 0x0F; // bytes 1, 2: 0; the program's path is kept in the profile
inline constexpr std::uint8_t kMouseButton = 0x10; // byte 1: one of the MouseButtonBit values
inline constexpr std::uint8_t kRapidFire = 0x30;   // byte 1: 5..255, byte 2: 0..255
inline constexpr std::uint8_t kDpi = 0x40;         // byte 1: 1, 2 or 3
inline constexpr std::uint8_t kDpiLock = 0x50;     // byte 1: 1..11, locks at 100 * (byte 1 + 1) DPI
inline constexpr std::uint8_t kMouseFunction = 0x60; // byte 1: 2 or 4, handled by the firmware
inline constexpr std::uint8_t kKey = 0x70;         // byte 1: ModifierBit mask, byte 2: HID keyboard usage
inline constexpr std::uint8_t kConsumer = 0x80;    // bytes 1, 2: HID consumer usage, low byte first
inline constexpr std::uint8_t kMacro = 0x90;       // byte 1: loop type << 4 | device slot, byte 2: repeats
} // namespace FunctionType

namespace MouseButtonBit {
inline constexpr std::uint8_t kLeft = 0x01;
inline constexpr std::uint8_t kRight = 0x02;
inline constexpr std::uint8_t kMiddle = 0x04;
inline constexpr std::uint8_t kFourth = 0x08;
inline constexpr std::uint8_t kFifth = 0x10;
} // namespace MouseButtonBit

// The HID keyboard modifier byte; only the left-hand bits are produced.
namespace ModifierBit {
inline constexpr std::uint8_t kCtrl = 0x01;
inline constexpr std::uint8_t kShift = 0x02;
inline constexpr std::uint8_t kAlt = 0x04;
inline constexpr std::uint8_t kWin = 0x08;
} // namespace ModifierBit

// HID consumer-page usages that the multimedia and window menus produce.
namespace ConsumerUsage {
inline constexpr std::uint16_t kMediaPlayer = 0x0183;
inline constexpr std::uint16_t kPreviousTrack = 0x00B6;
inline constexpr std::uint16_t kNextTrack = 0x00B5;
inline constexpr std::uint16_t kStop = 0x00B7;
inline constexpr std::uint16_t kPlayPause = 0x00CD;
inline constexpr std::uint16_t kMute = 0x00E2;
inline constexpr std::uint16_t kVolumeUp = 0x00E9;
inline constexpr std::uint16_t kVolumeDown = 0x00EA;
inline constexpr std::uint16_t kMail = 0x018A;
inline constexpr std::uint16_t kCalculator = 0x0192;
inline constexpr std::uint16_t kLocalBrowser = 0x0194;
} // namespace ConsumerUsage

// HID keyboard-page usages that the office and window menus produce.
namespace KeyboardUsage {
inline constexpr std::uint8_t kA = 0x04;
inline constexpr std::uint8_t kC = 0x06;
inline constexpr std::uint8_t kD = 0x07;
inline constexpr std::uint8_t kE = 0x08;
inline constexpr std::uint8_t kN = 0x11;
inline constexpr std::uint8_t kP = 0x13;
inline constexpr std::uint8_t kR = 0x15;
inline constexpr std::uint8_t kS = 0x16;
inline constexpr std::uint8_t kV = 0x19;
inline constexpr std::uint8_t kX = 0x1B;
inline constexpr std::uint8_t kZ = 0x1D;
inline constexpr std::uint8_t kF4 = 0x3D;
inline constexpr std::uint8_t kDownArrow = 0x51;
inline constexpr std::uint8_t kUpArrow = 0x52;
} // namespace KeyboardUsage

// Key codes of the tool's own: mouse actions inside macros.
namespace MacroKeyCode {
inline constexpr std::uint8_t kLeftButton = 0xE0;
inline constexpr std::uint8_t kRightButton = 0xE1;
inline constexpr std::uint8_t kMiddleButton = 0xE2;
inline constexpr std::uint8_t kFourthButton = 0xE3;
inline constexpr std::uint8_t kFifthButton = 0xE4;
inline constexpr std::uint8_t kMoveX = 0xE5;
inline constexpr std::uint8_t kMoveY = 0xE6;
inline constexpr std::uint8_t kWheel = 0xE7;
} // namespace MacroKeyCode

} // namespace tarvik
