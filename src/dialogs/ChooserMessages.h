#pragma once

#include "platform/WindowHandler.h"
#include "ui/WindowMessages.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupResult.h"

#include <cstdint>
#include <string>

namespace tarvik {

// The main window's messages around the three choosers. The function menu sends the remember
// message (wParam = the function box's id); the main window remembers the box and posts itself the
// open message, whose handler runs the chooser; the chooser sends its owner the result message with
// lParam = ResultParam(block), a PopupResult of label text and KeyAssignment bytes, valid only
// while the message is handled.
namespace ChooserMessage {
inline constexpr std::uint32_t RememberForKeyCombination = PopupMessage::RememberForKeyCombination;
inline constexpr std::uint32_t OpenKeyCombination = windowmessage::kOpenKeyCombination;
inline constexpr std::uint32_t KeyCombinationChosen = windowmessage::kKeyCombinationChosen;

inline constexpr std::uint32_t RememberForRapidFire = PopupMessage::RememberForRapidFire;
inline constexpr std::uint32_t OpenRapidFire = windowmessage::kOpenRapidFire;
inline constexpr std::uint32_t RapidFireChosen = windowmessage::kRapidFireChosen;

inline constexpr std::uint32_t RememberForQuickLaunch = windowmessage::kRememberForQuickLaunch;
inline constexpr std::uint32_t OpenQuickLaunch = windowmessage::kOpenQuickLaunch;
// wParam = PathParam(path): the chosen program's full path, valid only while the message is
// handled; the block's text is the file's name.
inline constexpr std::uint32_t QuickLaunchChosen = windowmessage::kQuickLaunchChosen;

// Posted once the function menu is gone, to open the macro chooser.
inline constexpr std::uint32_t OpenMacroSelect = windowmessage::kOpenMacroSelect;
} // namespace ChooserMessage

inline WParam PathParam(const std::u16string& path) { return reinterpret_cast<WParam>(&path); }

// The path a quick-launch result carries; null for a message without one (wParam 0).
inline const std::u16string* PathOf(WParam wParam) { return reinterpret_cast<const std::u16string*>(wParam); }

} // namespace tarvik
