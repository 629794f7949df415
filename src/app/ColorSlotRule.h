#pragma once

#include <cstdint>
#include <span>

namespace tarvik {

// Whether a lighting colour slot may be unselected in the mode: some modes need a minimum of
// selected slots among the first slots of the row. Returns the language text that says why not,
// or 0 when unselecting is allowed. Selecting is always allowed.
int ColorSlotUnselectRefusal(int mode, std::span<const std::uint8_t> selected);

} // namespace tarvik
