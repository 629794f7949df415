#pragma once

#include "platform/WindowHandler.h"

#include <cstdint>

namespace tarvik {

class CDlgBase;
class MainWindowActions;
class Settings;
struct PopupResult;

// The lighting section of the main window: the mode drop-down, the colour slots (a click toggles
// one, a double click edits its colour) and the direction of the effect.
class LightingSettings {
public:
    // window: the controls of the section, the owner of its drop-down, dialogs and timers.
    LightingSettings(CDlgBase& window, Settings& settings, MainWindowActions& actions);

    // A control's notification; false when the control is not one of the section's.
    bool OnControlEvent(unsigned id, LParam event);
    // The drop-down's messages; false for any other message.
    bool OnMessage(std::uint32_t message, WParam wParam, LParam lParam);
    // The timers of the colour slots; false for any other timer.
    bool OnTimer(int timerId);

private:
    void OnModeCombo(LParam event);
    void OnModeChosen(const PopupResult* result);
    void OnColorSlotClick(int slot, LParam event);
    void OnColorSlotTimer(int slot);
    void OnColorSlotEdit(int slot);

    CDlgBase& window_;
    Settings& settings_;
    MainWindowActions& actions_;
};

} // namespace tarvik
