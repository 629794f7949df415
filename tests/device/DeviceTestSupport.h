#pragma once

#include "device/DeviceLink.h"
#include "device/DeviceLinkOwner.h"
#include "device/DeviceStatusOwner.h"
#include "device/DpiPollingNotificationSink.h"
#include "device/ReportedSettingsSink.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/headless/HeadlessWindowHost.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tarvik::test {

inline constexpr std::uint32_t kDeviceChangeMessage = 0x0219;
inline constexpr std::uint32_t kNotificationMessage = 0x8001;

// The main window as the device code sees it: counts what it was asked to do and keeps the
// visibility flags the way the main window does.
class FakeDeviceOwner : public DeviceLinkOwner, public DeviceStatusOwner {
public:
    // DeviceLinkOwner
    void RequestApplyAfterEnumeration() override { ++applyRequests; }
    void StartStatusTimer() override
    {
        ++statusTimerStarts;
        statusTimerRunning = true;
    }
    void StopStatusTimer() override { statusTimerRunning = false; }
    void PollStatusSoon() override { ++pollSoonRequests; }
    void MakeStatusQuery() override { ++statusQueries; }
    void RefreshControls() override { ++refreshes; }
    void EndForLostMouse() override { ++endRequests; }

    // DeviceStatusOwner
    bool IsShown() const override { return shown; }
    bool IsAutoShown() const override { return autoShown; }
    bool LinkShowsWindow() const override { return linkShowsWindow; }
    void SetLinked(bool value) override { linked = value; }
    void ShowForLink() override
    {
        shown = autoShown = true;
        ++showsForLink;
    }
    void MinimiseForLostLink() override
    {
        autoShown = false;
        ++minimisesForLostLink;
    }
    void SensorTableChanged() override { ++sensorTableChanges; }
    void SetWorkingDpiLevel(int ordinal) override { workingDpiLevel = ordinal; }
    void ShowOnScreenDisplay() override { ++onScreenDisplays; }
    void Synchronise() override { ++synchronisations; }
    void UpdateBatteryDisplay() override { ++batteryDisplays; }
    void BatteryReported() override {}

    int applyRequests = 0;
    int statusTimerStarts = 0;
    bool statusTimerRunning = false;
    int pollSoonRequests = 0;
    int statusQueries = 0;
    int refreshes = 0;
    int endRequests = 0;

    bool shown = true;
    bool autoShown = false;
    bool linkShowsWindow = true;
    std::optional<bool> linked;
    int showsForLink = 0;
    int minimisesForLostLink = 0;
    int sensorTableChanges = 0;
    int workingDpiLevel = -100;
    int onScreenDisplays = 0;
    int synchronisations = 0;
    int batteryDisplays = 0;
};

// The settings as the device code reports to them: holds the current sensor and records every
// report, in order. `onReport` runs at each report, to see what the owner had been told by then.
class RecordingSettings final : public ReportedSettingsSink {
public:
    explicit RecordingSettings(std::uint16_t sensor) : sensorCode(sensor) {}

    std::uint16_t CurrentSensorCode() const override { return sensorCode; }
    void OtherSensorReported(std::uint16_t code) override
    {
        Reported();
        sensorCode = code;
        otherSensors.push_back(code);
    }
    void DpiLevelReported(int ordinal) override
    {
        Reported();
        dpiLevels.push_back(ordinal);
    }
    void PollingRateReported(std::uint8_t index, std::u16string_view name) override
    {
        Reported();
        pollingRates.emplace_back(index, name);
    }

    [[nodiscard]] bool NothingReported() const
    {
        return otherSensors.empty() && dpiLevels.empty() && pollingRates.empty();
    }

    std::uint16_t sensorCode;
    std::vector<std::uint16_t> otherSensors;
    std::vector<int> dpiLevels;
    std::vector<std::pair<std::uint8_t, std::u16string>> pollingRates;
    std::function<void()> onReport;

private:
    void Reported() const
    {
        if (onReport)
            onReport();
    }
};

struct PostedMessage {
    std::uint32_t message;
    WParam wParam;
    LParam lParam;
};

// Posts what the transport and the readers report to the window, as the main window does.
class PostingSinks final : public HidPresenceSink, public DpiPollingNotificationSink {
public:
    PostingSinks(WindowHost& host, WindowId window) : host_(host), window_(window) {}
    void HidPresenceChanged(HidPresenceChange change) override
    {
        host_.Post(window_, kDeviceChangeMessage, static_cast<WParam>(change), 0);
    }
    void OnDpiPollingNotification(std::uint8_t intervalMs, std::uint8_t level) override
    {
        host_.Post(window_, kNotificationMessage, intervalMs, level);
    }

private:
    WindowHost& host_;
    WindowId window_;
};

// A window that hands device changes to the link and keeps every message it gets.
class DeviceWindow : public WindowHandler {
public:
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override
    {
        if (message == kDeviceChangeMessage && link)
            link->OnDeviceChange(static_cast<HidPresenceChange>(wParam));
        else if (message == kNotificationMessage && onNotification)
            onNotification(wParam, lParam);
        received.push_back({message, wParam, lParam});
        return 0;
    }

    DeviceLink* link = nullptr;
    std::function<void(WParam, LParam)> onNotification;
    std::vector<PostedMessage> received;
};

// The headless host, a window, the virtual mouse and a link registered on the window.
class LinkBench {
public:
    LinkBench()
    {
        handler.link = &link;
        link.RegisterForNotifications(sinks, sinks);
    }

    void Plug(DeviceIdentity identity)
    {
        mouse.Plug(identity);
        host.ProcessPending();
    }
    void Unplug(DeviceIdentity identity)
    {
        mouse.Unplug(identity);
        host.ProcessPending();
    }
    // Waits (real time) for a reader to post and handles what it posted.
    [[nodiscard]] bool DeliverPosted()
    {
        if (!host.WaitForPosted(kPostTimeoutMs))
            return false;
        host.ProcessPending();
        return true;
    }

    static constexpr int kPostTimeoutMs = 5000;

    HeadlessWindowHost host;
    DeviceWindow handler;
    WindowId window = host.CreateWindow(handler, {});
    VirtualMouse mouse{host};
    FakeDeviceOwner owner;
    PostingSinks sinks{host, window};
    DeviceLink link{mouse, owner};
};

// Waits (real time, bounded) for something another thread does; true when it happened.
inline bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace tarvik::test
