#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Bitmap resource 364: the main window's frame with its title strip, the two columns, the mouse
// stage and the bottom strip.
void AddMainFramePicture(PictureSet& set);

} // namespace tarvik::skingen
