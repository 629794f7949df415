#pragma once

namespace tarvik {

// What the status handling asks of the main window: its visibility flags, its controls and the
// caches of the settings senders.
class DeviceStatusOwner {
public:
    virtual ~DeviceStatusOwner() = default;

    // The shown flag: the window may be visible.
    [[nodiscard]] virtual bool IsShown() const = 0;
    // The auto-shown flag: the link brought the window up.
    [[nodiscard]] virtual bool IsAutoShown() const = 0;
    // A live link may bring up the hidden window by itself; a run started hidden for the session
    // keeps it hidden until the user asks for it.
    [[nodiscard]] virtual bool LinkShowsWindow() const = 0;
    // A status reply with the device tag said whether the mouse is linked.
    virtual void SetLinked(bool linked) = 0;
    // Set the auto-shown and shown flags, bring the main window to the front and show it normally.
    virtual void ShowForLink() = 0;
    // Clear the auto-shown flag and minimise the main window.
    virtual void MinimiseForLostLink() = 0;

    // The mouse reported another sensor; the settings and the sensor DPI table already follow it, and
    // every profile's DPI group holds the sensor's defaults. Refresh every control from the current
    // profile, the DPI value boxes 3300..3307 on the table's range, and repaint the whole main window
    // (section header 3011 follows the table's wide-range flag).
    virtual void SensorTableChanged() = 0;

    // The mouse's own buttons chose another DPI level: the working DPI level ordinal becomes this.
    virtual void SetWorkingDpiLevel(int ordinal) = 0;
    // Request the on-screen display for the new DPI level and polling rate (message 1067, wParam 1).
    virtual void ShowOnScreenDisplay() = 0;
    virtual void RefreshControls() = 0;
    // Fill the last-sent caches from the current profile without sending anything.
    virtual void Synchronise() = 0;

    // Every status tick while the window is shown: the battery gauge and percentage follow
    // DeviceStatus::BatteryPercent() and Charge().
    virtual void UpdateBatteryDisplay() = 0;
    // A status reply was handled: what is known of the battery may have changed (the tray icon's
    // tooltip follows it, shown or not).
    virtual void BatteryReported() = 0;
};

} // namespace tarvik
