#pragma once

namespace tarvik {

class CDlgBase;

// Whether the main window's menu slot holds the menu that the control `opener` opened. A menu that
// another one is replacing reports its end late: that must not close the new one.
bool MenuOpenedBy(const CDlgBase& window, unsigned opener);

} // namespace tarvik
