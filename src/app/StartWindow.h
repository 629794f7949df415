#pragma once

namespace tarvik {

// How the main window starts.
enum class StartWindow {
    AsConfigured, // as the configuration's start mode says
    Shown,        // shown at once (a start with --show)
    Hidden,       // hidden in the notification area until asked for, whatever the mouse reports (autostart)
};

} // namespace tarvik
