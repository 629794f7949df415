#pragma once

#include "core/ColorRef.h"
#include "ui/WindowMessages.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace tarvik {

// Popup family numbers: each selects the message a popup sends its owner when it loses activation.
namespace PopupKind {
inline constexpr int Combo = 0;
inline constexpr int Dpi = 2;
inline constexpr int Multimedia = 3;
inline constexpr int ComboProfile = 7;
inline constexpr int ComboLighting = 9;
inline constexpr int DpiLock = 10;
inline constexpr int WindowsManage = 11;
inline constexpr int Office = 12;
inline constexpr int ProfileRKey = 13;
inline constexpr int ActionInsert = 14;
inline constexpr int MacroList = 15;
} // namespace PopupKind

// What each family is: its close message, its design width and row height, whether its rows
// leave the one-pixel frame on the left and right, and the code bytes its result starts with.
struct PopupFamily {
    int kind;
    std::uint32_t closeMessage;
    int designWidth;
    int rowHeight;
    int rowInset;
    std::array<std::uint8_t, 3> initialCodes;
};

inline constexpr std::array kPopupFamilies{
    PopupFamily{PopupKind::Combo, windowmessage::kFunctionMenuClosed, 162, 22, 1, {0x00, 0x00, 0x00}},
    PopupFamily{PopupKind::Dpi, windowmessage::kDpiMenuClosed, 162, 22, 1, {0x40, 0x01, 0x00}},
    PopupFamily{PopupKind::Multimedia, windowmessage::kMultimediaMenuClosed, 162, 22, 1, {0x20, 0x00, 0x00}},
    PopupFamily{PopupKind::ComboProfile, windowmessage::kProfileListClosed, 230, 25, 0, {0x01, 0x00, 0x00}},
    PopupFamily{PopupKind::ComboLighting, windowmessage::kLightingMenuClosed, 189, 22, 1, {0x01, 0x00, 0x00}},
    PopupFamily{PopupKind::DpiLock, windowmessage::kDpiLockMenuClosed, 162, 22, 1, {0x50, 0x00, 0x00}},
    PopupFamily{PopupKind::WindowsManage, windowmessage::kWindowsManageMenuClosed, 162, 22, 1, {0x20, 0x00, 0x00}},
    PopupFamily{PopupKind::Office, windowmessage::kOfficeMenuClosed, 162, 22, 1, {0x20, 0x00, 0x00}},
    PopupFamily{PopupKind::ProfileRKey, windowmessage::kProfileMenuClosed, 162, 22, 1, {0x02, 0x00, 0x00}},
    PopupFamily{PopupKind::ActionInsert, windowmessage::kInsertMenuClosed, 118, 22, 1, {0x00, 0x00, 0x00}},
    PopupFamily{PopupKind::MacroList, windowmessage::kListMenuClosed, 162, 22, 1, {0x02, 0x00, 0x00}},
};

// The family of a kind; every kind above has one.
constexpr const PopupFamily& FamilyOf(int kind)
{
    for (const PopupFamily& family : kPopupFamilies) {
        if (family.kind == kind)
            return family;
    }
    return kPopupFamilies.front();
}

// Messages a popup sends its owner besides its notify and close messages.
namespace PopupMessage {
// Sent (wParam 0, lParam 0) when the popup is asked to close, just before its window goes.
inline constexpr std::uint32_t Closing = windowmessage::kPopupClosing;
// The function menu: the pointer entered an ordinary row (lParam = its code); the owner closes an
// open submenu.
inline constexpr std::uint32_t OrdinaryRowEntered = windowmessage::kOrdinaryRowEntered;
// The function menu: the pointer entered a submenu row (lParam = its code).
inline constexpr std::uint32_t DpiRowEntered = windowmessage::kDpiRowEntered;
inline constexpr std::uint32_t MultimediaRowEntered = windowmessage::kMultimediaRowEntered;
inline constexpr std::uint32_t OfficeRowEntered = windowmessage::kOfficeRowEntered;
inline constexpr std::uint32_t WindowsManageRowEntered = windowmessage::kWindowsManageRowEntered;
inline constexpr std::uint32_t DpiLockRowEntered = windowmessage::kDpiLockRowEntered;
// The function menu's chooser rows (wParam = opener id, lParam 0).
inline constexpr std::uint32_t RememberForRapidFire = windowmessage::kRememberForRapidFire;
inline constexpr std::uint32_t RememberForMacro = windowmessage::kRememberForMacro;
inline constexpr std::uint32_t RememberForKeyCombination = windowmessage::kRememberForKeyCombination;
} // namespace PopupMessage

// The wParam of the profile list's reports.
namespace ProfileListReport {
inline constexpr std::uintptr_t Click = 2;
inline constexpr std::uintptr_t RightClick = 11;
} // namespace ProfileListReport

// Pointer rest before a hover report, milliseconds.
inline constexpr int kPopupHoverTimeMs = 50;

// Layout, design pixels: the frame above the first row and below the last, and a separator's
// line (from 2 to 3 below its top) within its 4-pixel slot.
inline constexpr int kPopupFrame = 1;
inline constexpr int kSeparatorHeight = 4;
inline constexpr int kSeparatorLineTop = 2;
inline constexpr int kSeparatorLineBottom = 3;
// Row text keeps this many device pixels from the row's left and right edges.
inline constexpr int kRowTextMargin = 2;

// Colours.
inline constexpr ColorRef kPopupBackground = 0x000000;
inline constexpr ColorRef kSeparatorColor = Rgb(53, 160, 222);

// The part of a row picture that is stretched over a row, picture pixels.
inline constexpr int kRowImageWidth = 190;
inline constexpr int kRowImageHeight = 22;

// The profile list: its title picture's part, the text indent of its title and action rows
// (design pixels), and its row fills.
inline constexpr int kProfileTitleImageWidth = 230;
inline constexpr int kProfileTitleImageHeight = 25;
inline constexpr int kProfileTextIndent = 10;
inline constexpr ColorRef kProfileActionRowFill = Rgb(73, 0, 0);
inline constexpr ColorRef kProfileCurrentRowFill = Rgb(120, 0, 0);
inline constexpr ColorRef kProfileHoverRowFill = 0x373737;
inline constexpr ColorRef kProfileRowFill = 0x1F1F1F;

// The skin pictures of the menus the program opens, relative to the application folder.
inline const std::filesystem::path kMenuNormalSkin = "skins/menu_nr.png";
inline const std::filesystem::path kMenuHoverSkin = "skins/menu_ov.png";
inline const std::filesystem::path kSubmenuNormalSkin = "skins/menusub_nr.png";
inline const std::filesystem::path kSubmenuHoverSkin = "skins/menusub_ov.png";

} // namespace tarvik
