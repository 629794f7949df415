#pragma once

#include "Look.h"

#include <QImage>

#include <functional>

namespace tarvik::skingen {

// Puts the normal, hover and pressed cells side by side, the way the program cuts strips up.
[[nodiscard]] QImage BuildStrip(const std::function<QImage(Look)>& cell);

} // namespace tarvik::skingen
