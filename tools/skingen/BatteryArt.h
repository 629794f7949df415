#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The battery gauge (empty, full, charging fill, charge mark) and the three legend dots.
void AddBatteryPictures(PictureSet& set);

} // namespace tarvik::skingen
