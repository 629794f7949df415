#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// PNG 187 and 188: the scroll bar's down and up arrows, three cells each.
void AddScrollArrowPictures(PictureSet& set);

} // namespace tarvik::skingen
