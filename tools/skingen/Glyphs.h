#pragma once

#include "SkinCanvas.h"

#include <QPoint>
#include <QRgb>

// Small pixel glyphs shared by several pictures, drawn pixel by pixel so they stay sharp.
namespace tarvik::skingen::glyphs {

// A filled triangle pointing down (or up), `width` pixels wide at its base, centred on `centre`.
void ChevronDown(SkinCanvas& canvas, QPoint centre, int width, QRgb color);
void ChevronUp(SkinCanvas& canvas, QPoint centre, int width, QRgb color);
// A filled triangle pointing right, `height` pixels tall, centred on `centre`.
void ChevronRight(SkinCanvas& canvas, QPoint centre, int height, QRgb color);
// A diagonal cross of the given arm length, two pixels thick.
void Cross(SkinCanvas& canvas, QPoint centre, int arm, QRgb color);
// A check mark fitting a box of `side` pixels whose top-left corner is `at`.
void Check(SkinCanvas& canvas, QPoint at, int side, QRgb color);
// A plus sign.
void Plus(SkinCanvas& canvas, QPoint centre, int arm, QRgb color);

} // namespace tarvik::skingen::glyphs
