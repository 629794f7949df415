/*
 * Forwards device callbacks as posted messages to the main window, packing each callback's values
 * into the message parameters.
 */
#include "app/DeviceEventPoster.h"

#include "app/MainWindowIds.h"

namespace tarvik {

void DeviceEventPoster::HidPresenceChanged(HidPresenceChange change)
{
    host_.Post(window_, AppMessage::DeviceChange, static_cast<WParam>(change), 0);
}

void DeviceEventPoster::OnDpiPollingNotification(std::uint8_t intervalMs, std::uint8_t level)
{
    host_.Post(window_, AppMessage::DpiPollingChanged, intervalMs, level);
}

} // namespace tarvik
