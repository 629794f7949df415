#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Bitmap resource 287: the colour palette dialog with its hue field and its swatch grid.
void AddPalettePicture(PictureSet& set);

} // namespace tarvik::skingen
