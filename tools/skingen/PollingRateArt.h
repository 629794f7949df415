#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The four polling-rate buttons: quarters of one round dial whose hub carries the current rate text.
void AddPollingRatePictures(PictureSet& set);

} // namespace tarvik::skingen
