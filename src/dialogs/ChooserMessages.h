#pragma once

#include "platform/WindowHandler.h"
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
inline constexpr std::uint32_t RememberForKeyCombination = PopupMessage::RememberForKeyCombination; // 1035
inline constexpr std::uint32_t OpenKeyCombination = 1034;
inline constexpr std::uint32_t KeyCombinationChosen = 1036;

inline constexpr std::uint32_t RememberForRapidFire = PopupMessage::RememberForRapidFire; // 1062
inline constexpr std::uint32_t OpenRapidFire = 1061;
inline constexpr std::uint32_t RapidFireChosen = 1063;

inline constexpr std::uint32_t RememberForQuickLaunch = 1037;
inline constexpr std::uint32_t OpenQuickLaunch = 1038;
// wParam = PathParam(path): the chosen program's full path, valid only while the message is
// handled; the block's text is the file's name.
inline constexpr std::uint32_t QuickLaunchChosen = 1039;
} // namespace ChooserMessage

inline WParam PathParam(const std::u16string& path) { return reinterpret_cast<WParam>(&path); }

// The path a quick-launch result carries; null for a message without one (wParam 0).
inline const std::u16string* PathOf(WParam wParam) { return reinterpret_cast<const std::u16string*>(wParam); }

} // namespace tarvik
