#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

class CDlgBase;
class MainWindowActions;

// The three sliders of the main window (the lighting's speed and brightness, the debounce time)
// and their value labels. While a thumb moves nothing goes to the mouse; the change goes once the
// drag ends, wherever the pointer is then.
class SettingSliders {
public:
    // window: the sliders and labels it drives, and the host of the pass timer.
    SettingSliders(CDlgBase& window, MainWindowActions& actions);

    // A control's notification; false when the control is not a slider.
    bool OnControlEvent(unsigned id, LParam event);
    // The pointer moved over the window: a held button drags the thumb along.
    void OnMouseMove(unsigned flags, Point p);
    // The left button came up anywhere.
    void OnButtonUp();

private:
    void UpdateLabel(unsigned id);
    void FollowPointer(Point p);
    // A drag that moved a thumb is over: its change goes to the mouse.
    void SendMovedChange();

    CDlgBase& window_;
    MainWindowActions& actions_;
    bool moved_ = false;
};

} // namespace tarvik
