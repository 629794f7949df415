#pragma once

#include "platform/WindowHandler.h"

#include <cstdint>
#include <optional>

namespace tarvik {

class CDlgBase;
class DeviceStatus;

// The program's icon in the desktop's notification area: its menu, its tooltip with the battery
// and what waits for the mouse, and what its clicks ask of the program.
class Tray {
public:
    enum class Request { None, Show, Exit };

    // window: the window the icon reports to.
    Tray(CDlgBase& window, const DeviceStatus& status);

    // Adds the icon with its menu.
    void Add();
    // The desktop had a notification area when the icon was added.
    bool Available() const { return available_; }
    void Remove();
    // The icon's messages, as what they ask of the program; nothing for any other message.
    std::optional<Request> OnMessage(std::uint32_t message, WParam wParam, LParam lParam) const;
    void UpdateTooltip(bool changesWaiting);

private:
    CDlgBase& window_;
    const DeviceStatus& status_;
    bool available_ = true;
};

} // namespace tarvik
