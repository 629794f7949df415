#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The seven frame pictures of the skins folder: dialog backgrounds, the panel picture and the
// progress bar pair.
void AddFramePictures(PictureSet& set);

} // namespace tarvik::skingen
