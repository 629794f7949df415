#pragma once

#include "app/ButtonMenuPlacement.h"
#include "platform/WindowHandler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvik {

class CDlgBase;
class MainWindowActions;
class Settings;
class MacroKey;
struct PopupResult;

// The function boxes of the eight mouse buttons: their menus and submenus, opened beside the
// boxes, the marker on the mouse picture for the box under the pointer, and what a chosen function
// does to the current profile.
class ButtonFunctions {
public:
    // window: the boxes, the mouse picture, the owner of the menus and of the warning's timer.
    ButtonFunctions(CDlgBase& window, Settings& settings, MainWindowActions& actions);

    // The boxes' notifications and the menus' reports; false for any other message.
    bool OnMessage(std::uint32_t message, WParam wParam, LParam lParam);
    // The timer of the warning that the left click came back; false for any other timer.
    bool OnTimer(int timerId);
    // Closes the function menu and its submenu, if open.
    void CloseMenus();
    // The common assignment step: the box's caption, the button's function (and macro copy), the
    // left-click rule and the download.
    void AssignFunction(unsigned box, const std::u16string& text, const std::array<std::uint8_t, 3>& codes,
                        const MacroKey* macro);
    // The rest of that step once the button holds its new function.
    void FinishAssignment(unsigned box, const std::u16string& caption);
    // The button (1..8) whose function box the pointer is over; 0 for none.
    int MarkedButton() const { return markedButton_; }

private:
    void OnBoxEvent(unsigned box, LParam event);
    void OpenMenu(unsigned box);
    void OpenSubmenu(unsigned box, std::size_t submenu);
    void OnFunctionChosen(unsigned box, const PopupResult* result);
    void ApplyLeftClickRule(unsigned box);

    CDlgBase& window_;
    Settings& settings_;
    MainWindowActions& actions_;
    int markedButton_ = 0;
    // The function box whose menu is open (0: none) and where that menu opened.
    unsigned openBox_ = 0;
    FunctionMenuPlace menuPlace_;
};

} // namespace tarvik
