#pragma once

#include "app/StartWindow.h"

namespace tarvik {

class Platform;

// The application: one copy per user; a second start activates the first and ends.
class CTarvikApp {
public:
    explicit CTarvikApp(Platform& platform, StartWindow startWindow = StartWindow::AsConfigured)
        : platform_(platform), startWindow_(startWindow)
    {
    }

    // Runs the program to its end. Always false: nothing runs after the main window has closed.
    // A start while another copy runs activates that copy, unless it was to start hidden.
    bool InitInstance();

private:
    Platform& platform_;
    StartWindow startWindow_;
};

} // namespace tarvik
