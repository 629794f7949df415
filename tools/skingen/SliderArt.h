#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Slider tracks and thumb, and the DPI level bars of the mouse folder.
void AddSliderPictures(PictureSet& set);

} // namespace tarvik::skingen
