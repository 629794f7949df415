#pragma once

#include <cstdint>

namespace tarvik {

// Where the input readers hand the DPI/polling notifications they accept: the report interval byte
// and the 1-based DPI level byte, as the mouse sent them. Called on a reader thread: an
// implementation hands them to the user-interface thread (DeviceStatus::HandleNotification).
class DpiPollingNotificationSink {
public:
    virtual ~DpiPollingNotificationSink() = default;
    virtual void OnDpiPollingNotification(std::uint8_t intervalMs, std::uint8_t level) = 0;
};

} // namespace tarvik
