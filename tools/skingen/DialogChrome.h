#pragma once

#include "SkinCanvas.h"

#include <QPoint>

namespace tarvik::skingen {

// The chrome every window shares: an opaque body with a lit rim, a title strip `titleHeight` rows
// high closed by an accent line that fades to the right, and accent brackets in the corners.
void PaintDialogChrome(SkinCanvas& canvas, int titleHeight);

// A darker band along the bottom, from row `top` down, where the OK and cancel buttons sit.
void PaintButtonTray(SkinCanvas& canvas, int top);

// The theme's mark: two forward chevrons, `height` pixels tall, with their top-left corner at `at`.
void PaintMark(SkinCanvas& canvas, QPoint at, int height);

// A triangle with an exclamation mark, `side` pixels wide.
void PaintWarningSign(SkinCanvas& canvas, QPoint at, int side);

} // namespace tarvik::skingen
