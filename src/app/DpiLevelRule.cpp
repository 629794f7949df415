/*
 * Works out the enabled-level mask and working ordinal after a DPI level's enable check is
 * clicked, and refuses to clear the last enabled level.
 */
#include "app/DpiLevelRule.h"

#include "app/COSDDialog.h"

namespace tarvik {

DpiLevelToggle ToggleDpiLevel(std::uint8_t mask, int ordinal, int level, bool enabled)
{
    const std::uint8_t bit = std::uint8_t(1u << level);
    if (mask == bit)
        return {true, mask, ordinal};
    const int current = LevelOfOrdinal(mask, ordinal);
    if (!enabled) {
        // Disabling a level below the current one, or the current one itself while the ordinal is
        // above 0, moves the ordinal down by one.
        if ((current == level && ordinal > 0) || current > level)
            --ordinal;
        return {false, std::uint8_t(mask & ~bit), ordinal};
    }
    if (current > level)
        ++ordinal;
    return {false, std::uint8_t(mask | bit), ordinal};
}

} // namespace tarvik
