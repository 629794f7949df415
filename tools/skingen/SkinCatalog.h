#pragma once

#include "PictureSet.h"

namespace tarvik::skingen {

// Every picture of the skins folder (paths relative to it, the mouse pictures under "mouse/").
[[nodiscard]] PictureSet SkinPictures();

// Every picture compiled into the program, with paths as in its resources: "bitmap/<id>.bmp",
// "png/<id>.png" and "icon/128.png".
[[nodiscard]] PictureSet ResourcePictures();

} // namespace tarvik::skingen
