#pragma once

#include "platform/Canvas.h"

namespace tarvik {

// Draws the lower part of a gauge picture: its rows from some source top to its bottom, at the
// UI scale, at (rect.left, fillTop) so that they end at rect.bottom. At scales above 1.0 an odd
// height is grown by one row so the stretched rows fall on whole picture rows. `imageSize` is the
// control's picture size; a null picture draws nothing.
void DrawBottomRows(Canvas& canvas, const Image* image, Size imageSize, const Rect& rect, int fillTop);

} // namespace tarvik
