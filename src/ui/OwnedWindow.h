#pragma once

#include "platform/WindowHost.h"

namespace tarvik {

// A window that a dialog keeps alive and takes down with its own window (its drop-down popups).
// The dialog knows it by this much only, so the dialog base stays apart from the popup classes.
class OwnedWindow {
public:
    virtual ~OwnedWindow() = default;
    // The window; kNoWindow before it is created and after it is gone.
    virtual WindowId Window() const = 0;
};

} // namespace tarvik
