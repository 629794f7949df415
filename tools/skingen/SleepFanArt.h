#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The sleep-time fan: one picture per value 3 .. 10 minutes, with that value's wedge lit.
void AddSleepFanPictures(PictureSet& set);

} // namespace tarvik::skingen
