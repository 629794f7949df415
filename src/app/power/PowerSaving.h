#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

class MainWindowActions;

// The sleep panel of the main window: the time before the mouse sleeps, the lighting that goes
// off when idle, and the wake-up by motion.
class PowerSaving {
public:
    explicit PowerSaving(MainWindowActions& actions);

    // A control's notification; false when the control is not one of the panel's.
    bool OnControlEvent(unsigned id, LParam event);

private:
    MainWindowActions& actions_;
};

} // namespace tarvik
