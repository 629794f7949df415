#pragma once

#include "ProfileSettings.h"
#include "UiTextTable.h"

#include <cstdint>

namespace tarvik {

// Overwrites every field with the defaults, the DPI group for `sensorCode` included. The name
// number only chooses the default name: UI text 85 + n for n in 0..4, else "Profile<n + 1>".
// Default button and lighting names are UI texts as well.
void ResetProfileToDefaults(ProfileSettings& profile, unsigned nameNumber, const UiTextTable& texts,
                            std::uint16_t sensorCode);

// Resets only the DPI group. The level indices come from the sensor's default table; for a sensor
// the table lacks they stay as they are.
void ApplySensorDpiDefaults(ProfileSettings& profile, std::uint16_t sensorCode);

} // namespace tarvik
