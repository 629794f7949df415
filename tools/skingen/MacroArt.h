#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Icons of the macro tree and action list, and the record button.
void AddMacroPictures(PictureSet& set);

} // namespace tarvik::skingen
