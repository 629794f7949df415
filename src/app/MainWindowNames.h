#pragma once

#include <string>

namespace tarvik {

// The name a screen reader gives a control of the main window that shows a picture or a number
// instead of saying what it is (the function boxes, the polling rates, the DPI levels and their colours, the colour
// slots, the direction arrows, the sleep-time fan, the title bar's buttons, the battery, and the
// check boxes and sliders whose caption is a separate text beside them), in the
// language of the UI text table; empty for every other control, which its caption names.
[[nodiscard]] std::u16string AccessibleNameOf(unsigned id);

} // namespace tarvik
