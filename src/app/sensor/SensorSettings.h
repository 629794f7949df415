#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

class MainWindowActions;
class Settings;

// The sensor sections of the main window: the polling-rate buttons and the lift-off distance.
class SensorSettings {
public:
    SensorSettings(Settings& settings, MainWindowActions& window);

    // A control's notification; false when the control is not one of these sections'.
    bool OnControlEvent(unsigned id, LParam event);

private:
    void OnPollingRate(unsigned rate);

    Settings& settings_;
    MainWindowActions& window_;
};

} // namespace tarvik
