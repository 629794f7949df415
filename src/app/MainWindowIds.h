#pragma once

#include "platform/WindowHandler.h"
#include "ui/UiResources.h"
#include "ui/WindowMessages.h"

#include <cstdint>

// Every number the main window is known by: its controls, the messages it receives, its timers,
// the language texts it shows, and its fixed design geometry.

namespace tarvik {

// Controls of the main window.
namespace MainControl {
// Title strip and bottom strip.
inline constexpr unsigned Close = 2001;
inline constexpr unsigned Hide = 2002;
inline constexpr unsigned FactoryReset = 2045;
inline constexpr unsigned ApplyAndHide = 2046; // not created; its message still ends in a hide
inline constexpr unsigned Apply = 2047;        // created disabled
inline constexpr unsigned HideToTray = 2048;   // not created; its message still hides the window
inline constexpr unsigned ProfileList = 3502;
inline constexpr unsigned VersionLine = 3021;
inline constexpr unsigned WebLink = 3503;

// Left column: button functions.
inline constexpr unsigned MousePicture = 3400; // also the button numbers beside the boxes
inline constexpr unsigned FirstFunctionBox = 2013; // buttons 1..8 are 2013..2020
inline constexpr unsigned LastFunctionBox = 2020;
inline constexpr unsigned SpareFunctionBox = 2021; // a ninth box, created disabled
inline constexpr unsigned MacroManager = 2062;
inline constexpr unsigned ButtonPanelHeader = 3008;

// Left column: battery, profiles, sleep.
inline constexpr unsigned BatteryGauge = 3406;
inline constexpr unsigned BatteryPercent = 3405;
inline constexpr unsigned Legend = 3401;      // decoration pictures
inline constexpr unsigned LegendText = 3402;  // decoration texts
inline constexpr unsigned BatteryPanelHeader = 3007;
inline constexpr unsigned ProfilePanelHeader = 3009;
inline constexpr unsigned SleepPanelHeader = 3010;
inline constexpr unsigned ProfileCombo = 3100;   // created disabled
inline constexpr unsigned FirstProfileTab = 2049; // slots 0..4 are 2049..2053, created disabled
inline constexpr unsigned AddProfile = 2071;      // created disabled
inline constexpr unsigned FirstProfileAction = 2068; // 2068..2070, created disabled
inline constexpr unsigned SleepTime = 3500;
inline constexpr unsigned SleepTimeText = 3407;
inline constexpr unsigned LightingOffWhenIdle = 3501;
inline constexpr unsigned MotionWakeup = 3504;

// Headers of the right-column sections.
inline constexpr unsigned DpiHeader = 3001;
inline constexpr unsigned LightingHeader = 3002;
inline constexpr unsigned PointerHeader = 3003;
inline constexpr unsigned PollingHeader = 3004;
inline constexpr unsigned LiftOffHeader = 3011;
inline constexpr unsigned DebounceHeader = 3012;

// DPI section: column k belongs to level k.
inline constexpr unsigned FirstDpiEnable = 3260;
inline constexpr unsigned FirstDpiColor = 3270;
inline constexpr unsigned FirstDpiSlider = 3280; // created disabled
inline constexpr unsigned FirstDpiLabel = 3290;
inline constexpr unsigned FirstDpiBar = 3300;

// Lighting section.
inline constexpr unsigned LightingMode = 3120;
inline constexpr unsigned ColorSlotsText = 3161;
inline constexpr unsigned BrightnessText = 3162;
inline constexpr unsigned SpeedText = 3163;
inline constexpr unsigned DirectionText = 3164;
inline constexpr unsigned FirstColorSlot = 3180; // slots 0..7 are 3180..3187
inline constexpr int ColorSlotCount = 8;
inline constexpr unsigned SpeedTrack = 3190;
inline constexpr unsigned BrightnessTrack = 3191;
inline constexpr unsigned Speed = 3200;
inline constexpr unsigned SpeedValue = 3210;
inline constexpr unsigned Brightness = 3220;
inline constexpr unsigned BrightnessValue = 3230;
inline constexpr unsigned DirectionUp = 3240;
inline constexpr unsigned DirectionDown = 3250;

// Polling-rate section.
inline constexpr unsigned PollingCombo = 3110; // created disabled
inline constexpr unsigned FirstPollingRate = 3030; // 125, 250, 500, 1000 Hz are 3030..3033
inline constexpr unsigned FirstPollingText = 3142; // 3142..3145

// Lift-off and debounce sections.
inline constexpr unsigned LiftOffLow = 3510;
inline constexpr unsigned LiftOffHigh = 3511;
inline constexpr unsigned LiftOffLowText = 3520;
inline constexpr unsigned LiftOffHighText = 3521;
inline constexpr unsigned Debounce = 3530;
inline constexpr unsigned DebounceTrack = 3531;
inline constexpr unsigned DebounceValue = 3532;

// Pointer section: the button that starts the desktop's mouse settings, and the pointer settings,
// which stay disabled and only hold values.
inline constexpr unsigned MouseSettings = 3330;
inline constexpr unsigned DoubleClickSpeed = 2044;
inline constexpr unsigned PointerSpeed = 2043;
inline constexpr unsigned ScrollWheelSpeed = 2041;
inline constexpr unsigned TiltSpeed = 2042; // not created; Harvest finds nothing there
inline constexpr unsigned FirstPointerValue = 3130; // 3130..3132
inline constexpr unsigned Acceleration = 2030;
inline constexpr unsigned ScrollByLine = 2009;
inline constexpr unsigned ScrollByPage = 2010;
inline constexpr unsigned PointerSpeedText = 3133;
inline constexpr unsigned ScrollWheelSpeedText = 3134;
inline constexpr unsigned DoubleClickSpeedText = 3135;
inline constexpr unsigned ScrollByLineText = 3136; // beside 2009
inline constexpr unsigned AccelerationText = 3137;
inline constexpr unsigned ScrollByPageText = 3138; // beside 2010
} // namespace MainControl

// Messages the main window receives besides control notifications.
namespace AppMessage {
// A second copy of the program was started.
inline constexpr std::uint32_t Activation = windowmessage::kActivation;
// wParam icon id, lParam a TrayEvent.
inline constexpr std::uint32_t TrayCallback = windowmessage::kTrayCallback;
// A row of the tray menu was chosen: wParam its TrayCommand.
inline constexpr std::uint32_t TrayMenuChoice = windowmessage::kTrayMenuChoice;
// wParam a HidPresenceChange.
inline constexpr std::uint32_t DeviceChange = windowmessage::kDeviceChange;
// wParam 1: show the DPI and polling display.
inline constexpr std::uint32_t OnScreenDisplay = windowmessage::kOnScreenDisplay;
inline constexpr WParam ShowOnScreenDisplay = 1;
// From a reader: wParam interval, lParam level.
inline constexpr std::uint32_t DpiPollingChanged = windowmessage::kDpiPollingChanged;
// To itself: a window that may not show goes again.
inline constexpr std::uint32_t HideCheck = windowmessage::kHideCheck;
} // namespace AppMessage

// Notify messages of the main window's drop-down openers (wParam = the opener's id), and the
// reports of the popups they open: a choice (wParam = the opener's id, lParam = the result block)
// and the loss of activation (wParam = the opener's id).
namespace MainMessage {
inline constexpr std::uint32_t FunctionChosen = windowmessage::kFunctionChosen;
inline constexpr std::uint32_t FunctionBox = windowmessage::kFunctionBox;
inline constexpr std::uint32_t FunctionMenuClosed = windowmessage::kFunctionMenuClosed;
inline constexpr std::uint32_t DpiChosen = windowmessage::kDpiChosen;
inline constexpr std::uint32_t DpiMenuClosed = windowmessage::kDpiMenuClosed;
inline constexpr std::uint32_t MultimediaChosen = windowmessage::kMultimediaChosen;
inline constexpr std::uint32_t MultimediaMenuClosed = windowmessage::kMultimediaMenuClosed;
inline constexpr std::uint32_t ProfileCombo = windowmessage::kProfileCombo;
// wParam: a ProfileListReport, lParam: the row.
inline constexpr std::uint32_t ProfileListChosen = windowmessage::kProfileListChosen;
inline constexpr std::uint32_t ProfileListClosed = windowmessage::kProfileListClosed;
inline constexpr std::uint32_t PollingCombo = windowmessage::kPollingCombo;
inline constexpr std::uint32_t PollingMenuClosed = windowmessage::kPollingMenuClosed;
inline constexpr std::uint32_t LightingCombo = windowmessage::kLightingCombo;
inline constexpr std::uint32_t LightingChosen = windowmessage::kLightingChosen;
inline constexpr std::uint32_t LightingMenuClosed = windowmessage::kLightingMenuClosed;
inline constexpr std::uint32_t DpiLockChosen = windowmessage::kDpiLockChosen;
inline constexpr std::uint32_t DpiLockMenuClosed = windowmessage::kDpiLockMenuClosed;
inline constexpr std::uint32_t WindowsManageChosen = windowmessage::kWindowsManageChosen;
inline constexpr std::uint32_t WindowsManageMenuClosed = windowmessage::kWindowsManageMenuClosed;
inline constexpr std::uint32_t OfficeChosen = windowmessage::kOfficeChosen;
inline constexpr std::uint32_t OfficeMenuClosed = windowmessage::kOfficeMenuClosed;
// wParam: 2049 + slot.
inline constexpr std::uint32_t ProfileMenuChosen = windowmessage::kProfileMenuChosen;
inline constexpr std::uint32_t ProfileMenuClosed = windowmessage::kProfileMenuClosed;
} // namespace MainMessage

// Which popup slot of the main window each kind of drop-down uses.
namespace MainPopupSlot {
inline constexpr int Menu = 0;    // the function menu, the profile list, the lighting modes
inline constexpr int Submenu = 1; // a function menu's submenu
inline constexpr int ProfileMenu = 2;
} // namespace MainPopupSlot

// The operations of the profile menu, in its code order, and the two the list's add row starts.
namespace ProfileOperation {
inline constexpr int Import = 0;
inline constexpr int Export = 1;
inline constexpr int Rename = 2;
inline constexpr int Delete = 3;
inline constexpr int Add = 4;
inline constexpr int NoRoom = 5;
} // namespace ProfileOperation

// Timers of the main window.
namespace AppTimer {
inline constexpr int FirstColorSlot = 1; // slot k toggles on timer k + 1
inline constexpr int ColorSlotDelayMs = 150;
inline constexpr int LeftClickWarning = 20;
inline constexpr int LeftClickWarningDelayMs = 100;
inline constexpr int ApplyPass = 30;
inline constexpr int ApplyPassDelayMs = 20;
// The frames of a pass go out one per tick, so the window takes input between them.
inline constexpr int ApplyStep = 31;
// A pass still running this long after it began shows its progress.
inline constexpr int ApplyProgress = 32;
inline constexpr int ApplyProgressDelayMs = 500;
inline constexpr int OsdCountdown = 50;
inline constexpr int OsdCountdownPeriodMs = 300;
inline constexpr int OsdCountdownTicks = 5;
inline constexpr int DeferredSave = 70;
inline constexpr int DeferredSaveDelayMs = 10000;
inline constexpr int ConnectionCheck = 80;
inline constexpr int ConnectionCheckDelayMs = 2000;
inline constexpr int ProfileOperation = 60;
inline constexpr int ProfileOperationDelayMs = 100;
inline constexpr int StatusPollPeriodMs = 1000;
} // namespace AppTimer

namespace TrayCommand {
inline constexpr int Show = 2075;
inline constexpr int Exit = 2076;
} // namespace TrayCommand

inline constexpr int kTrayIconId = 128;
inline constexpr int kMainFrameResource = 364;
inline constexpr char kDataFolderName[] = "GamingMouseData20230921A";
// Name of the lock and socket that keep one copy of the program per user.
inline constexpr char kInstanceName[] = "tarvik-20210610-Mouse-33XX";

// Language texts the main window shows.
namespace AppText {
inline constexpr int TrayShow = 1;
inline constexpr int LeftClick = 20;
inline constexpr int ProfileList = 1;
inline constexpr int TrayExit = 2;
inline constexpr int Version = 3;
inline constexpr int Apply = 6;
inline constexpr int FactoryReset = 7;
inline constexpr int MacroManager = 8;
inline constexpr int ButtonPanel = 9;
inline constexpr int ProfilePanel = 10;
inline constexpr int DpiSection = 11;
inline constexpr int LightingSection = 12;
inline constexpr int PollingSection = 13;
inline constexpr int PointerSection = 14;
inline constexpr int BatteryPanel = 15;
inline constexpr int BatteryHigh = 16;
inline constexpr int BatteryMedium = 17;
inline constexpr int BatteryLow = 18;
inline constexpr int LiftOffSection = 19;
// The charge states the tray icon's tooltip names.
inline constexpr int BatteryCharging = 275;
inline constexpr int BatteryCharged = 276;
inline constexpr int ButtonWithoutFunction = 34;
inline constexpr int LightingBrightness = 120;
inline constexpr int LightingSpeed = 121;
inline constexpr int LightingColors = 122;
inline constexpr int LightingDirection = 123;
inline constexpr int PointerSpeed = 130; // 130..135: the pointer settings' labels
inline constexpr int ImportProfileTitle = 142;
inline constexpr int ExportProfileTitle = 143;
inline constexpr int NoMoreProfiles = 145;
inline constexpr int WritingToMouse = 146;
inline constexpr int AttentionCaption = 150;
inline constexpr int LeftClickNeeded = 151;
inline constexpr int CurrentProfileNotDeleted = 152;
inline constexpr int ColorSlotNeeded = 153;
inline constexpr int TwoColorSlotsNeeded = 154;
inline constexpr int NoMouseFound = 155;
inline constexpr int MouseNotLinked = 156;
inline constexpr int ProfileNotImported = 157;
inline constexpr int MouseSettings = 260;
inline constexpr int FirstPollingRate = 261; // 261..264
inline constexpr int SleepPanel = 265;
inline constexpr int LightingOffWhenIdle = 268;
inline constexpr int LiftOffLow = 270;
inline constexpr int LiftOffHigh = 271;
inline constexpr int DebounceSection = 272;
inline constexpr int MotionWakeup = 274;
// Changes that did not reach the mouse: the tray's line and the notice of an outage.
inline constexpr int ChangesWaiting = 277;
inline constexpr int ChangesNotWritten = 278;
// A save that failed: what was not saved, then that the settings are kept and saved again.
inline constexpr int SettingsNotSaved = 279;
inline constexpr int SettingsKeptInMemory = 280;
// Damaged files left as they are because no copy of them could be kept; their paths follow.
inline constexpr int DamagedFilesLeft = 281;
// What a screen reader calls the controls that show a picture or a number.
inline constexpr int CloseWindow = 76;
inline constexpr int MinimiseWindow = 79;
inline constexpr int DpiValue = 273;
inline constexpr int ButtonNumber = 282;
inline constexpr int DpiLevel = 283;
inline constexpr int Up = 284;
inline constexpr int Down = 285;
// The permission message after text 158: without the access rule, with it (the group rule), then
// where to read more; the button that copies its commands.
inline constexpr int InstallAccessRule = 287;
inline constexpr int AccessThroughGroup = 288;
inline constexpr int MoreInReadme = 289;
inline constexpr int CopyCommands = 290;
// A running copy asked from the command line to change its language.
inline constexpr int LanguageAtNextStart = 291;
// "System Mouse Settings" found no settings program of the desktop.
inline constexpr int NoMouseSettingsProgram = 292;
// The question before a profile is deleted; the profile's name follows on its own line.
inline constexpr int DeleteProfileQuestion = 293;
// The tray's line for a mouse that lets its status queries go without data.
inline constexpr int MouseNotAnswering = 295;
} // namespace AppText

// The battery's text while the mouse does not answer.
inline constexpr char16_t kUnknownBattery[] = u"--";

// The lines of the attention window that the permission messages need: they spell out commands.
inline constexpr int kPermissionMessageLines = 12;
inline constexpr int kGroupPermissionMessageLines = 16;
// The notice of changes waiting for the mouse, with the reason it cannot be reached.
inline constexpr int kChangesWaitingLines = 5;
// The notice of a failed save names a file, which may be long, and the system's reason.
inline constexpr int kSaveFailureLines = 7;
// The notice of damaged files left as they are names their paths.
inline constexpr int kDamagedFilesLines = 9;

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

inline constexpr int kMainDesignWidth = 1127;
inline constexpr int kMainDesignHeight = 740;

// Design geometry of the right column.
inline constexpr int kSectionLeft = 846;
// The reading columns of the main window (design pixels): the title bar above, the centre from
// here, the accordion from kSectionLeft, the bottom strip below.
inline constexpr int kTitleBarBottom = 30;
inline constexpr int kCentreLeft = 275;
inline constexpr int kBottomStripTop = 697;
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
inline constexpr char16_t kVersionSuffix[] = u":" TARVIK_VERSION;
// The hidden support message: the word typed twice in the main window shows the contact text.
// Both are settings of the build (TARVIK_SUPPORT_WORD, TARVIK_SUPPORT_CONTACT).
inline constexpr char16_t kSupportWord[] = TARVIK_SUPPORT_WORD;
inline constexpr char16_t kSupportContact[] = TARVIK_SUPPORT_CONTACT;
inline constexpr char16_t kTahomaFace[] = u"Tahoma";

} // namespace tarvik
