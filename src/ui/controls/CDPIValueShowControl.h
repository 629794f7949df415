#pragma once

#include "ui/controls/CDpiBar.h"

namespace tarvik {

// A DPI level bar that shows the level's index and reports clicks (events 1 and 2) by the shared
// button rule; the dialog sets the index.
class CDPIValueShowControl final : public CDpiBar {
public:
    CDPIValueShowControl(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount, std::u16string text = {},
                         int visible = 1, int enabled = 1, int locked = 0);
    // It shows a level and a click opens the level's editor: a button with a value, not a slider.
    AccessibleRole Role() const override { return AccessibleRole::PushButton; }
};

} // namespace tarvik
