#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// The application icon (resource 128): the mouse's silhouette on a dark tile.
void addAppIconPicture(PictureSet& set);

} // namespace tarvik::skingen
