#include "ui/controls/SliderTicks.h"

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
    while (std::size_t(i) + 1 < positions.size() && x >= (positions[std::size_t(i)] + positions[std::size_t(i) + 1]) / 2)
        ++i;
    return i;
}

} // namespace tarvik
