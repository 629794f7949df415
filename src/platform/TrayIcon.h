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
} // namespace TrayEvent

struct MenuItem {
    int command = 0;          // 0 for a separator
    std::u16string text;
};

// The icon's standing menu, which the desktop shows on a right click (StatusNotifierItem hosts draw
// it themselves from what the program exports). A chosen row is posted to the window as
// commandMessage with wParam = the row's command.
struct TrayMenu {
    std::uint32_t commandMessage = 0;
    std::vector<MenuItem> items;
};

// The notification-area icon of the program.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    // Adds the icon with its menu; its clicks arrive at the window as callbackMessage with wParam =
    // iconId and lParam = a TrayEvent. The tooltip's first line is the program's name: desktops that
    // show a tooltip as a title and a text take it as the title and the other lines as the text.
    // Returns false when the desktop has no notification area.
    virtual bool Add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
                     const std::u16string& tooltip, const TrayMenu& menu) = 0;
    virtual void Remove() = 0;
    virtual bool IsAdded() const = 0;
    // Replaces the tooltip of the added icon.
    virtual void SetTooltip(const std::u16string& tooltip) = 0;
};

} // namespace tarvik
