#pragma once

class QKeyEvent;

namespace tarvik {

// The virtual-key code of a Qt key event; 0 for keys without one.
int VirtualKeyOf(const QKeyEvent& event);

} // namespace tarvik
