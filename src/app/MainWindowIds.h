#pragma once

#include <array>
#include <cstdint>

namespace tarvik {

// Controls of the main window that the program refers to by name.
namespace MainControl {
inline constexpr unsigned MousePicture = 3400;
inline constexpr unsigned BatteryPercent = 3405;
inline constexpr unsigned SleepTimeText = 3407;
inline constexpr unsigned FirstFunctionBox = 2013; // buttons 1..8 are 2013..2020
inline constexpr unsigned LastFunctionBox = 2020;
inline constexpr unsigned ProfileList = 3502;
inline constexpr unsigned VersionLine = 3021;
inline constexpr unsigned LightingMode = 3120;
inline constexpr unsigned PollingCombo = 3110;

// Headers of the right-column sections.
inline constexpr unsigned DpiHeader = 3001;
inline constexpr unsigned LightingHeader = 3002;
inline constexpr unsigned PointerHeader = 3003;
inline constexpr unsigned PollingHeader = 3004;
inline constexpr unsigned LiftOffHeader = 3011;
inline constexpr unsigned DebounceHeader = 3012;
} // namespace MainControl

// Notify messages of the main window's drop-down openers (wParam = the opener's id).
namespace MainMessage {
inline constexpr std::uint32_t FunctionBox = 1028;
inline constexpr std::uint32_t ProfileCombo = 1124;
inline constexpr std::uint32_t PollingCombo = 1134;
inline constexpr std::uint32_t LightingCombo = 1144;
} // namespace MainMessage

// The control lists of the main window: list 0 is always there, each section body has its own.
namespace MainList {
inline constexpr int Always = 0;
inline constexpr int Dpi = 1;
inline constexpr int Lighting = 2;
inline constexpr int Pointer = 3;
inline constexpr int Polling = 4;
inline constexpr int LiftOff = 5;
inline constexpr int Debounce = 6;
} // namespace MainList

// Design geometry of the right column.
inline constexpr int kSectionLeft = 846;
inline constexpr int kSectionRight = 1108;
inline constexpr int kSectionFirstTop = 37;
inline constexpr int kSectionHeaderHeight = 25;
// Closed headers stand this far apart.
inline constexpr int kSectionHeaderPitch = 30;

// The mouse picture, over which the button marker is drawn.
inline constexpr int kMousePictureLeft = 457;
inline constexpr int kMousePictureTop = 171;
inline constexpr int kMousePictureRight = 672;
inline constexpr int kMousePictureBottom = 569;

// The maker's web address the link shows and opens, a setting of the build (TARVIK_WEB_ADDRESS);
// without one the link stays disabled.
inline constexpr char16_t kMakerWebAddress[] = TARVIK_WEB_ADDRESS;
inline constexpr char16_t kVersionSuffix[] = u":1.1.1";
inline constexpr char16_t kTahomaFace[] = u"Tahoma";

} // namespace tarvik
