#pragma once

#include "app/MouseStatusReport.h"
#include "app/RemoteRequest.h"

namespace tarvik {

class DeviceLink;
class DeviceStatus;
class DpiLevels;
class ProfilePanel;
class RemoteControlOwner;
class SensorDpiTable;
class Settings;

// The running program's answers to later starts of it (its command line): show, hide, quit,
// switch the profile, tell the status, and take note of a new language.
class RemoteControl {
public:
    RemoteControl(RemoteControlOwner& owner, ProfilePanel& profiles, Settings& settings, const DeviceLink& link,
                  const DeviceStatus& status, const SensorDpiTable& table, const DpiLevels& dpi);

    // Does what the request asks; the answer goes back to the start that sent it.
    RemoteReply OnRequest(const RemoteRequest& request);
    // What the mouse and the program are doing now, as --status tells it.
    MouseStatusReport StatusReport() const;

private:
    RemoteControlOwner& owner_;
    ProfilePanel& profiles_;
    Settings& settings_;
    const DeviceLink& link_;
    const DeviceStatus& status_;
    const SensorDpiTable& table_;
    const DpiLevels& dpi_;
};

} // namespace tarvik
