#pragma once

#include "settings/ProfileSettings.h"

namespace tarvik {

// The profile colours the colour palette edits.

// The indication colour of a DPI level; a level outside 0..7 means level 0.
[[nodiscard]] ColorRef& DpiLevelColor(ProfileSettings& profile, int level);

// A fixed colour slot of a lighting mode; a mode or slot outside 0..9 means 0.
[[nodiscard]] ColorRef& LightingSlotColor(ProfileSettings& profile, int mode, int slot);

} // namespace tarvik
