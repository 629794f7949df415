#pragma once

namespace tarvik {

// What the device link asks of the main window when devices are found, come or go.
class DeviceLinkOwner {
public:
    virtual ~DeviceLinkOwner() = default;

    // Every enumeration ends with this: request the apply pass for the key assignments, the
    // DPI/lighting group and power saving, without a progress dialog (timer 30, 20 ms). The
    // last-sent caches make it send only what differs.
    virtual void RequestApplyAfterEnumeration() = 0;
    // An enumeration found a mouse interface: (re)start the status timer (110, every 1000 ms).
    virtual void StartStatusTimer() = 0;
    // An enumeration found no mouse interface: stop the status timer; nothing needs polling until
    // a mouse comes back.
    virtual void StopStatusTimer() = 0;
    // A device came or went: bring the next status query to 2 s from now (status-poll tick 19).
    virtual void PollStatusSoon() = 0;
    // The mouse is back after it was marked absent: query its status now.
    virtual void MakeStatusQuery() = 0;
    virtual void RefreshControls() = 0;
    // The last mouse interface was unplugged (the link has set its device-absent mark): clear the
    // shown flag, hide the main window, close every open dialog and post the quit message.
    virtual void EndForLostMouse() = 0;
};

} // namespace tarvik
