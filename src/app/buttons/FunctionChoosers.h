#pragma once

#include "platform/WindowHandler.h"

#include <cstdint>

namespace tarvik {

class ButtonFunctions;
class CDlgBase;
class Settings;

// The dialogs a function menu's rows open for a button: key combination, rapid fire, quick launch
// and the macro chooser. The menu closes first; the chooser's result goes to the button whose box
// opened it.
class FunctionChoosers {
public:
    // window: the owner of the choosers and the receiver of the messages that open them.
    FunctionChoosers(CDlgBase& window, Settings& settings, ButtonFunctions& buttons);

    // The menus' requests and the choosers' results; false for any other message.
    bool OnMessage(std::uint32_t message, WParam wParam, LParam lParam);

private:
    void RememberBox(unsigned box);
    void OnMacroChosen();

    CDlgBase& window_;
    Settings& settings_;
    ButtonFunctions& buttons_;
    // The function box a chooser was opened for.
    unsigned chooserBox_ = 0;
};

} // namespace tarvik
