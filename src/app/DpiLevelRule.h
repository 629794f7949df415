#pragma once

#include <cstdint>

namespace tarvik {

// What a click on the enable check of DPI level k leaves behind.
struct DpiLevelToggle {
    bool refused = false;    // it was the only enabled level: its check goes back on
    std::uint8_t mask = 0;   // the enabled levels afterwards (bit k = level k)
    int ordinal = 0;         // the working ordinal that keeps the same level current where it can
};

// Level k (0..7) was just switched on or off in `mask`, with `ordinal` the working ordinal
// before the click. The current level stays current while it is enabled; when it goes, the enabled
// level below it becomes current, or the next one above when there is none below.
DpiLevelToggle ToggleDpiLevel(std::uint8_t mask, int ordinal, int level, bool enabled);

} // namespace tarvik
