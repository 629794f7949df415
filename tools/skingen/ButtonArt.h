#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Push buttons, combo boxes, title-bar buttons, section headers, menu rows and profile tabs.
void AddButtonPictures(PictureSet& set);

} // namespace tarvik::skingen
