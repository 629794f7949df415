#pragma once

#include "device/download/FramePlan.h"

namespace tarvik {

// What the parts of the main window ask of the window they belong to: the window owns the
// delivery to the mouse and the refresh of every control, which more than one part changes.
class MainWindowActions {
public:
    // The groups of the current profile go to the mouse 20 ms from now; a burst of requests leads
    // to one apply pass.
    virtual void RequestApply(const ApplyRequests& groups) = 0;
    // The groups go to the mouse now, with whatever waits.
    virtual void ApplyNow(const ApplyRequests& groups) = 0;
    // The groups wait for the next pass, which this request does not start.
    virtual void HoldForApply(const ApplyRequests& groups) = 0;
    virtual const ApplyRequests& PendingRequests() const = 0;
    // Every control from the current profile and the configuration, then a repaint.
    virtual void RefreshControls() = 0;
    // The page controls' state into the current profile.
    virtual void Harvest() = 0;
    // A control's change taken into the profile: sent, and the window shows what follows from it.
    virtual void ApplyHarvested(const ApplyRequests& groups) = 0;
    // Writes the configuration and every profile now; a failure is told and the save stays pending.
    virtual void SaveSettingsNow() = 0;
    // The macro library changed: later passes rebuild the buttons' macro copies from it.
    virtual void MacroLibraryChanged() = 0;
    // The attention window with a language text, modal; the permission problem comes with advice.
    virtual void ShowAttention(int text) = 0;

protected:
    ~MainWindowActions() = default;
};

} // namespace tarvik
