#pragma once

#include "platform/WindowHandler.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvik {

// What a popup reports when an item is chosen: a text for the opener's caption and three code
// bytes (for the button menus a KeyAssignment). The owner's notify message carries its address in
// lParam; it is valid only while that message is handled.
struct PopupResult {
    std::u16string text;
    std::array<std::uint8_t, 3> codes{};
};

inline LParam ResultParam(const PopupResult& result) { return reinterpret_cast<LParam>(&result); }

// The block a choice report carries; null for a report without one (lParam 0).
inline const PopupResult* ResultOf(LParam lParam) { return reinterpret_cast<const PopupResult*>(lParam); }

} // namespace tarvik
