#pragma once

#include "platform/WindowHandler.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tarvik {

class ButtonFunctions;
class CDlgBase;
class MainWindowActions;
class Settings;

// The profile panel of the main window: the list of profiles, its context menu, and the
// operations they start (switch, add, rename, delete, import and export).
class ProfilePanel {
public:
    // window: the list button, the owner of the list, the menu, the dialogs and the timer.
    ProfilePanel(CDlgBase& window, Settings& settings, ButtonFunctions& buttons, MainWindowActions& actions);

    // The list button's notifications and the list's and menu's reports; false for any other.
    bool OnMessage(std::uint32_t message, WParam wParam, LParam lParam);
    // The timer that starts a chosen operation once its menu is gone; false for any other timer.
    bool OnTimer(int timerId);
    // Closes the list and makes the profile in the slot the current one, shown and sent to the mouse.
    void Choose(int slot);

private:
    void OpenList();
    void OnListChoice(WParam report, LParam code);
    void ScheduleOperation(int operation, int slot);
    void RunOperation();
    bool AddProfile();
    bool RenameProfile(int slot);
    // Asks whether the profile in the slot is to be deleted: true for OK.
    bool ConfirmDeletion(int slot);
    std::optional<std::filesystem::path> AskForProfileFile(int title, bool save);

    CDlgBase& window_;
    Settings& settings_;
    ButtonFunctions& buttons_;
    MainWindowActions& actions_;
    // The list was open when the pointer last moved over its button.
    bool listWasOpen_ = false;
    int pendingOperation_ = 0;
    int pendingSlot_ = 0;
};

} // namespace tarvik
