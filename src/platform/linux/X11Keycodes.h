#pragma once

namespace tarvik {

// The virtual-key code of an X keycode (an evdev code plus 8); 0 for keys without one. Every key
// capture of the program goes through this one table.
int VirtualKeyOfX11Keycode(int keycode);

} // namespace tarvik
