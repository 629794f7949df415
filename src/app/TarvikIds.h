#pragma once

#include "platform/WindowHandler.h"
#include "ui/UiResources.h"

#include <cstdint>

namespace tarvik {

// Messages the main window receives besides control notifications.
namespace AppMessage {
inline constexpr std::uint32_t Activation = 2999;    // a second copy of the program was started
inline constexpr std::uint32_t TrayCallback = 1056;  // wParam icon id, lParam a TrayEvent
inline constexpr std::uint32_t DeviceChange = 0x0219;
inline constexpr std::uint32_t OnScreenDisplay = 1067;       // wParam 1: show the DPI and polling display
inline constexpr WParam ShowOnScreenDisplay = 1;
inline constexpr std::uint32_t DpiPollingChanged = 1070;     // from a reader: wParam interval, lParam level
} // namespace AppMessage

// Timers of the main window.
namespace AppTimer {
inline constexpr int ApplyPass = 30;
inline constexpr int ApplyPassDelayMs = 20;
inline constexpr int HideGuard = 40;
inline constexpr int HideGuardPeriodMs = 100;
inline constexpr int OsdCountdown = 50;
inline constexpr int OsdCountdownPeriodMs = 300;
inline constexpr int OsdCountdownTicks = 5;
inline constexpr int DeferredSave = 70;
inline constexpr int DeferredSaveDelayMs = 10000;
inline constexpr int ConnectionCheck = 80;
inline constexpr int ConnectionCheckDelayMs = 2000;
inline constexpr int StatusPollPeriodMs = 1000;
} // namespace AppTimer

// Controls of the main window whose clicks end or hide the program.
namespace AppControl {
inline constexpr int Close = 2001;
inline constexpr int Hide = 2002;
inline constexpr int HideToTray = 2048;
} // namespace AppControl

namespace TrayCommand {
inline constexpr int Show = 2075;
inline constexpr int Exit = 2076;
} // namespace TrayCommand

inline constexpr int kTrayIconId = 128;
inline constexpr int kMainFrameResource = 364;
inline constexpr int kMainDesignWidth = 1127;
inline constexpr int kMainDesignHeight = 740;
inline constexpr char16_t kTrayTooltip[] = u"Gaming Mouse";
inline constexpr char kDataFolderName[] = "GamingMouseData20230921A";
// Name of the lock and socket that keep one copy of the program per user.
inline constexpr char kInstanceName[] = "tarvik-20210610-Mouse-33XX";

// Language texts the application core shows.
namespace AppText {
inline constexpr int TrayShow = 1;
inline constexpr int TrayExit = 2;
inline constexpr int AttentionCaption = 150;
inline constexpr int NoMouseFound = 155;
inline constexpr int MouseNotLinked = 156;
inline constexpr int ButtonWithoutFunction = 34;
inline constexpr int WritingToMouse = 146;
} // namespace AppText

} // namespace tarvik
