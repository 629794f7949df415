#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The mouse seen from above, the button markers drawn over it and the button number badges.
void AddMousePictures(PictureSet& set);

} // namespace tarvik::skingen
