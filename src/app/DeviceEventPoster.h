#pragma once

#include "device/DpiPollingNotificationSink.h"
#include "platform/HidTransport.h"
#include "platform/WindowHost.h"

namespace tarvik {

// Carries what the device layer reports from its own threads to the main window's thread: each
// report is posted to the window as its message (AppMessage::DeviceChange with wParam the
// HidPresenceChange, AppMessage::DpiPollingChanged with wParam the interval and lParam the level),
// so it is handled there in turn. Safe from any thread.
class DeviceEventPoster final : public HidPresenceSink, public DpiPollingNotificationSink {
public:
    DeviceEventPoster(WindowHost& host, WindowId window) : host_(host), window_(window) {}

    void HidPresenceChanged(HidPresenceChange change) override;
    void OnDpiPollingNotification(std::uint8_t intervalMs, std::uint8_t level) override;

private:
    WindowHost& host_;
    const WindowId window_;
};

} // namespace tarvik
