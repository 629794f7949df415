#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The quick-launch dialog: its background (bitmap 176) and its four button strips (PNG 177, 296,
// 297, 333), each three cells of normal, hover and pressed.
void AddQuickLaunchPictures(PictureSet& set);

} // namespace tarvik::skingen
