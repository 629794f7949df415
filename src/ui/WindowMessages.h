#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// Every number the program's windows send or post each other as a message, besides the control
// notifications (whose number is the control's id). A window receives messages of several
// subsystems at once (the main window those of its popups, its choosers and the tray), so the
// numbers live here, side by side, and the subsystem headers name them after their use. What
// wParam and lParam carry is stated where each subsystem names its messages.

namespace tarvik::windowmessage {

// Reports of the drop-down popups to their owner.
inline constexpr std::uint32_t kPopupClosing = 1025;
inline constexpr std::uint32_t kOrdinaryRowEntered = 1033;
inline constexpr std::uint32_t kDpiRowEntered = 1040;
inline constexpr std::uint32_t kMultimediaRowEntered = 1043;
inline constexpr std::uint32_t kDpiLockRowEntered = 1154;
inline constexpr std::uint32_t kWindowsManageRowEntered = 1157;
inline constexpr std::uint32_t kOfficeRowEntered = 1160;

// The main window's drop-down openers, their popups' choices and the popups' losses of
// activation.
inline constexpr std::uint32_t kFunctionChosen = 1027;
inline constexpr std::uint32_t kFunctionBox = 1028;
inline constexpr std::uint32_t kFunctionMenuClosed = 1029;
inline constexpr std::uint32_t kDpiChosen = 1041;
inline constexpr std::uint32_t kDpiMenuClosed = 1042;
inline constexpr std::uint32_t kMultimediaChosen = 1044;
inline constexpr std::uint32_t kMultimediaMenuClosed = 1045;
inline constexpr std::uint32_t kProfileCombo = 1124;
inline constexpr std::uint32_t kProfileListChosen = 1125;
inline constexpr std::uint32_t kProfileListClosed = 1126;
inline constexpr std::uint32_t kPollingCombo = 1134;
inline constexpr std::uint32_t kPollingMenuClosed = 1136;
inline constexpr std::uint32_t kLightingCombo = 1144;
inline constexpr std::uint32_t kLightingChosen = 1145;
inline constexpr std::uint32_t kLightingMenuClosed = 1146;
inline constexpr std::uint32_t kDpiLockChosen = 1155;
inline constexpr std::uint32_t kDpiLockMenuClosed = 1156;
inline constexpr std::uint32_t kWindowsManageChosen = 1158;
inline constexpr std::uint32_t kWindowsManageMenuClosed = 1159;
inline constexpr std::uint32_t kOfficeChosen = 1161;
inline constexpr std::uint32_t kOfficeMenuClosed = 1162;
inline constexpr std::uint32_t kProfileMenuChosen = 1164;
inline constexpr std::uint32_t kProfileMenuClosed = 1165;

// The choosers the function menu opens.
inline constexpr std::uint32_t kOpenKeyCombination = 1034;
inline constexpr std::uint32_t kRememberForKeyCombination = 1035;
inline constexpr std::uint32_t kKeyCombinationChosen = 1036;
inline constexpr std::uint32_t kRememberForQuickLaunch = 1037;
inline constexpr std::uint32_t kOpenQuickLaunch = 1038;
inline constexpr std::uint32_t kQuickLaunchChosen = 1039;
inline constexpr std::uint32_t kOpenRapidFire = 1061;
inline constexpr std::uint32_t kRememberForRapidFire = 1062;
inline constexpr std::uint32_t kRapidFireChosen = 1063;
inline constexpr std::uint32_t kOpenMacroSelect = 1064;
inline constexpr std::uint32_t kRememberForMacro = 1065;
inline constexpr std::uint32_t kMacroChosen = 1066;

// The main window's own: the desktop, the device and the second copy of the program.
inline constexpr std::uint32_t kTrayMenuChoice = 0x0111;
inline constexpr std::uint32_t kDeviceChange = 0x0219;
inline constexpr std::uint32_t kTrayCallback = 1056;
inline constexpr std::uint32_t kOnScreenDisplay = 1067;
inline constexpr std::uint32_t kDpiPollingChanged = 1070;
inline constexpr std::uint32_t kActivation = 2999;
inline constexpr std::uint32_t kHideCheck = 0x8040;

// The macro windows.
inline constexpr std::uint32_t kInsertMenuClicked = 1166;
inline constexpr std::uint32_t kInsertChosen = 1167;
inline constexpr std::uint32_t kInsertMenuClosed = 1168;
inline constexpr std::uint32_t kListCommandChosen = 1169;
inline constexpr std::uint32_t kListMenuClosed = 1170;
inline constexpr std::uint32_t kRunPendingInsert = 1171;
inline constexpr std::uint32_t kRunPendingListCommand = 1172;

// The secondary dialogs.
inline constexpr std::uint32_t kDigitsOnlyWarning = 1200;

// Every number above, for the check below: a new message goes into both.
inline constexpr std::array kAll{
    kPopupClosing,         kOrdinaryRowEntered,     kDpiRowEntered,          kMultimediaRowEntered,
    kDpiLockRowEntered,    kWindowsManageRowEntered, kOfficeRowEntered,      kFunctionChosen,
    kFunctionBox,          kFunctionMenuClosed,     kDpiChosen,              kDpiMenuClosed,
    kMultimediaChosen,     kMultimediaMenuClosed,   kProfileCombo,           kProfileListChosen,
    kProfileListClosed,    kPollingCombo,           kPollingMenuClosed,      kLightingCombo,
    kLightingChosen,       kLightingMenuClosed,     kDpiLockChosen,          kDpiLockMenuClosed,
    kWindowsManageChosen,  kWindowsManageMenuClosed, kOfficeChosen,          kOfficeMenuClosed,
    kProfileMenuChosen,    kProfileMenuClosed,      kOpenKeyCombination,     kRememberForKeyCombination,
    kKeyCombinationChosen, kRememberForQuickLaunch, kOpenQuickLaunch,        kQuickLaunchChosen,
    kOpenRapidFire,        kRememberForRapidFire,   kRapidFireChosen,        kOpenMacroSelect,
    kRememberForMacro,     kMacroChosen,            kTrayMenuChoice,         kDeviceChange,
    kTrayCallback,         kOnScreenDisplay,        kDpiPollingChanged,      kActivation,
    kHideCheck,            kInsertMenuClicked,      kInsertChosen,           kInsertMenuClosed,
    kListCommandChosen,    kListMenuClosed,         kRunPendingInsert,       kRunPendingListCommand,
    kDigitsOnlyWarning,
};

// True when no number appears twice.
template <std::size_t N>
constexpr bool AllDistinct(std::array<std::uint32_t, N> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end();
}

// A window handles every message it receives by number alone: two meanings of one number would
// reach the same handler.
static_assert(AllDistinct(kAll), "two window messages share a number");

} // namespace tarvik::windowmessage
