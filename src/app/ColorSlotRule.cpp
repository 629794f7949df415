#include "app/ColorSlotRule.h"

#include "app/MainWindowIds.h"

#include <algorithm>

namespace tarvik {

namespace {

// A mode's minimum: unselecting is refused while at most `fewest` slots among the first `slots`
// are selected.
struct Minimum {
    int mode;
    int slots;
    int fewest;
    int text;
};

constexpr int kEveryUnselect = 8; // more than a row can hold: always refused
constexpr Minimum kMinimums[] = {
    {3, 8, kEveryUnselect, AppText::ColorSlotNeeded},
    {2, 7, 1, AppText::ColorSlotNeeded},
    {6, 8, 2, AppText::TwoColorSlotsNeeded},
    {7, 2, 1, AppText::ColorSlotNeeded},
};

} // namespace

int ColorSlotUnselectRefusal(int mode, std::span<const std::uint8_t> selected)
{
    const auto rule = std::find_if(std::begin(kMinimums), std::end(kMinimums),
                                   [mode](const Minimum& m) { return m.mode == mode; });
    if (rule == std::end(kMinimums))
        return 0;
    const std::size_t slots = std::min(selected.size(), std::size_t(rule->slots));
    const auto count = std::count_if(selected.begin(), selected.begin() + std::ptrdiff_t(slots),
                                     [](std::uint8_t s) { return s != 0; });
    return count <= rule->fewest ? rule->text : 0;
}

} // namespace tarvik
