#pragma once

#include "platform/WindowHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvik {

// Mouse messages a tray icon reports through its callback message (lParam).
namespace TrayEvent {
inline constexpr LParam LeftClick = 0x0202; // what StatusNotifierItem hosts report for any left click
inline constexpr LParam LeftDoubleClick = 0x0203;
inline constexpr LParam RightButtonUp = 0x0205;
} // namespace TrayEvent

struct MenuItem {
    int command = 0;          // 0 for a separator
    std::u16string text;
};

// The notification-area icon of the program.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // Adds the icon; its clicks arrive at the window as callbackMessage with wParam = iconId and
    // lParam = a TrayEvent. Returns false when the desktop has no notification area.
    virtual bool add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
                     const std::u16string& tooltip) = 0;
    virtual void remove() = 0;
    virtual bool isAdded() const = 0;
    // Replaces the tooltip of the added icon.
    virtual void setTooltip(const std::u16string& tooltip) = 0;
    // Shows a menu at the pointer and waits for the choice: the chosen command, or 0.
    virtual int popupMenu(WindowId window, const std::vector<MenuItem>& items) = 0;
};

} // namespace tarvik
