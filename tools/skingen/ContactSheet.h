#pragma once

#include "PictureSet.h"

#include <QImage>

#include <vector>

namespace tarvik::skingen {

// One review picture: every picture of the given sets at scale 1.0 on a neutral checkerboard
// (so transparency shows), each with its path written under it, packed in rows.
[[nodiscard]] QImage ContactSheet(const std::vector<const PictureSet*>& sets);

} // namespace tarvik::skingen
