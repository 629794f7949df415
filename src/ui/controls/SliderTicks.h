#pragma once

#include <optional>
#include <vector>

namespace tarvik {

// The device coordinates of n ticks spread from `first` to `last`: tick 0 at first, tick n - 1 at
// last, the ones between at first + i × (last - first) / (n - 1) (integer division). One tick for
// n = 1, none for n < 1.
[[nodiscard]] std::vector<int> TickPositions(int first, int last, int count);

// The tick nearest to x: the first tick whose midpoint with the next one lies beyond x. A point
// exactly on a midpoint belongs to the upper tick. 0 when there are no ticks.
[[nodiscard]] int NearestTick(const std::vector<int>& positions, int x);

// Where a key moves a position among `count` steps: Left and Down one down, Right and Up one up,
// Home to the first, End to the last, clamped; nothing for any other key or without steps.
[[nodiscard]] std::optional<int> KeyTarget(int virtualKey, int current, int count);

} // namespace tarvik
