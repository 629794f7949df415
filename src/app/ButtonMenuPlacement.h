#pragma once

#include "platform/Geometry.h"

namespace tarvik {

// Where the function menu of a function box opens, in screen coordinates: beside the box, or moved
// up when it would run past the bottom of the screen, and kept inside the screen's right edge.
struct FunctionMenuPlace {
    Point topLeft;
    bool movedUp = false;
};

// box: the function box in client coordinates; window: the client area's top-left on the screen;
// screen: the screen the window is on.
FunctionMenuPlace PlaceFunctionMenu(const Rect& box, Point window, const Rect& screen);

// A submenu beside the function menu: `offset` below the box, or `movedOffset` below the function
// menu when that was moved up (design pixels). It opens on the menu's left side when the right
// side has no room.
Point PlaceSubmenu(const Rect& box, Point window, const Rect& screen, const FunctionMenuPlace& menu, int offset,
                   int movedOffset);

} // namespace tarvik
