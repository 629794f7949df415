/*
 * Forwards construction to CDpiBar, which does all the drawing and value reporting.
 */
#include "ui/controls/CDPIValueShowControl.h"

namespace tarvik {

CDPIValueShowControl::CDPIValueShowControl(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount,
                                           std::u16string text, int visible, int enabled, int locked)
    : CDpiBar(parent, id, rect, tickCount, std::move(text), visible, enabled, locked)
{
}

} // namespace tarvik
