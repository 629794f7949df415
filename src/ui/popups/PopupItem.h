#pragma once

#include "platform/Geometry.h"

#include <string>

namespace tarvik {

// One row of a popup.
struct PopupItem {
    // Non-zero: a thin line between rows, never hovered or chosen.
    int separator = 0;
    // What the owner is told when the row is chosen.
    int code = 0;
    std::u16string text;
    // Client coordinates; set by the layout.
    Rect row;
    // Non-zero: the row leads to a submenu or is marked.
    int mark = 0;
};

} // namespace tarvik
