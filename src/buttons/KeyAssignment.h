#pragma once

#include <cstdint>

namespace tarvik {

// A button's function: three bytes, stored in profiles and sent to the mouse exactly as they are.
// The tool never interprets them beyond choosing one; any three bytes a file carries survive.
struct KeyAssignment {
    std::uint8_t type = 0;   // function type (see ButtonConstants.h)
    std::uint8_t param1 = 0; // first parameter
    std::uint8_t param2 = 0; // second parameter

    friend bool operator==(const KeyAssignment&, const KeyAssignment&) = default;
};

static_assert(sizeof(KeyAssignment) == 3);

} // namespace tarvik
