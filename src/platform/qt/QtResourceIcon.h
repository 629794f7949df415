#pragma once

#include <QIcon>

namespace tarvik {

// An icon resource of the program in the sizes the desktop shows: the small (16 × 16) and the big
// (32 × 32) icon and a few larger ones, made from its picture. A null icon when the resource does
// not exist.
QIcon ResourceIcon(int iconResource);

} // namespace tarvik
