#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

class CDlgBase;
class MainWindowActions;
class SensorDpiTable;
class Settings;

// The DPI section of the main window: each level's enable check, colour swatch and value bar, and
// which of the enabled levels is the working one.
class DpiLevels {
public:
    // The level the mouse is taken to start on, counted among the enabled levels.
    static constexpr int kInitialWorkingLevel = 2;

    // window: the controls of the section and the owner of its dialogs.
    DpiLevels(CDlgBase& window, Settings& settings, const SensorDpiTable& table, MainWindowActions& actions);

    // A control's notification; false when the control is not one of the section's.
    bool OnControlEvent(unsigned id, LParam event);

    // The current level counted among the enabled levels.
    int WorkingLevel() const { return workingLevel_; }
    void SetWorkingLevel(int ordinal) { workingLevel_ = ordinal; }

private:
    void OnEnable(int level);
    void OnColorEdit(int level);
    void OnValueEdit(int level);

    CDlgBase& window_;
    Settings& settings_;
    const SensorDpiTable& table_;
    MainWindowActions& actions_;
    int workingLevel_ = 0;
};

} // namespace tarvik
