#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Check boxes, radio buttons, direction radios, colour slot frames and the DPI value label.
void AddTogglePictures(PictureSet& set);

} // namespace tarvik::skingen
