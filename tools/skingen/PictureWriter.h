#pragma once

#include "PictureSet.h"

#include <QString>

namespace tarvik::skingen {

// Writes every picture of the set below `folder`, creating sub-folders as needed. Bitmaps are
// written opaque with 24 bits per pixel, pixel pictures premultiplied, PNGs with their alpha. Returns false (and says which file
// on stderr) when a file cannot be written.
[[nodiscard]] bool WritePictures(const PictureSet& set, const QString& folder);

} // namespace tarvik::skingen
