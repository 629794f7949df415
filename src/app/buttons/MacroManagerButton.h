#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

class CDlgBase;
class MainWindowActions;
class Settings;

// The macro manager button of the main window: the manager edits the library file, which is read
// back afterwards so that the buttons' macros follow it.
class MacroManagerButton {
public:
    // window: the owner of the manager.
    MacroManagerButton(CDlgBase& window, Settings& settings, MainWindowActions& actions);

    // A control's notification; false when the control is not the button.
    bool OnControlEvent(unsigned id, LParam event);

private:
    void OpenManager();

    CDlgBase& window_;
    Settings& settings_;
    MainWindowActions& actions_;
};

} // namespace tarvik
