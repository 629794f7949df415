#pragma once

#include "platform/Canvas.h"

#include <QFont>

namespace tarvik {

// A face's measures in its design units, as the desktop's font mapper reads them: the cell is the
// Windows ascent plus descent (what a positive font height means), the average width the face's
// own average character width (what a font width means).
struct FaceMeasures {
    double unitsPerEm = 0;
    double cell = 0;
    double averageWidth = 0;
};

// The measures of the face Qt picked for the font, from its OS/2 and hhea tables; Qt's own line
// metrics and average width where the face has no such table.
FaceMeasures MeasureFace(const QFont& font);

// The largest em size in pixels whose whole cell fits in `cellHeight` pixels (at least 1).
int EmForCellHeight(int cellHeight, const FaceMeasures& face);

// The horizontal stretch in percent that gives the face an average character `width` pixels wide
// at an em size of `emPixels`.
int StretchForWidth(int width, int emPixels, const FaceMeasures& face);

// Turns a font request into a Qt font. A positive height is the cell height in pixels, a negative
// one the em size (the character height); a width is the average character width.
QFont ToQFont(const FontSpec& request);

// Makes the faces the interface names mean what they should where the desktop lacks them: a
// metric-compatible "Tahoma" when one is installed, and a Chinese face for "宋体". Call once after
// the Qt application exists, before any font is made.
void RegisterFallbackFonts();

} // namespace tarvik
