/*
 * Integer helpers for tick-based controls: they spread tick positions over a range, snap a
 * coordinate to a tick, and map navigation keys to a clamped step.
 */
#include "ui/controls/SliderTicks.h"

#include "platform/VirtualKeys.h"

#include <algorithm>

namespace tarvik {

std::vector<int> TickPositions(int first, int last, int count)
{
    std::vector<int> positions;
    if (count < 1)
        return positions;
    positions.reserve(std::size_t(count));
    positions.push_back(first);
    const int length = last - first;
    for (int i = 1; i + 1 < count; ++i)
        positions.push_back(first + i * length / (count - 1));
    if (count > 1)
        positions.push_back(last);
    return positions;
}

int NearestTick(const std::vector<int>& positions, int x)
{
    int i = 0;
    // The midpoint of 10 and 40 is 25, so x = 25 moves on to tick 1 while x = 24 stays at tick 0;
    // the loop stops at the last tick.
    while (std::size_t(i) + 1 < positions.size() && x >= (positions[std::size_t(i)] + positions[std::size_t(i) + 1]) / 2)
        ++i;
    return i;
}

std::optional<int> KeyTarget(int virtualKey, int current, int count)
{
    if (count <= 0)
        return std::nullopt;
    switch (virtualKey) {
    case VirtualKey::Left:
    // The clamp also pulls an out-of-range current back into 0..count - 1.
    case VirtualKey::Down: return std::clamp(current - 1, 0, count - 1);
    case VirtualKey::Right:
    case VirtualKey::Up: return std::clamp(current + 1, 0, count - 1);
    case VirtualKey::Home: return 0;
    case VirtualKey::End: return count - 1;
    default: return std::nullopt;
    }
}

} // namespace tarvik
