#pragma once

namespace tarvik {

// Whether the control id is one of the `count` consecutive ids that begin at `first`.
constexpr bool IdInRange(unsigned id, unsigned first, int count) { return id >= first && id < first + unsigned(count); }

} // namespace tarvik
