/*
 * Builds each small glyph from runs of Hline, Vline, Pixel and Fill on SkinCanvas. Each glyph's
 * extent follows from integer division of its size argument, so odd and even sizes place pixels
 * differently.
 */
#include "Glyphs.h"

namespace tarvik::skingen::glyphs {

void ChevronDown(SkinCanvas& canvas, QPoint centre, int width, QRgb color)
{
    // Each row narrows by one pixel at both ends. Even widths trim one more pixel on the right, so
    // the base is exactly width pixels. Width 7 gives half 3 and four rows 7, 5, 3 and 1 wide,
    // with the top row at centre.y-2.
    const int half = width / 2;
    const int rows = (width + 1) / 2;
    const int top = centre.y() - rows / 2;
    for (int row = 0; row < rows; ++row) {
        canvas.Hline(centre.x() - half + row, centre.x() + half - row - (width % 2 == 0 ? 1 : 0),
                     top + row, color);
    }
}

void ChevronUp(SkinCanvas& canvas, QPoint centre, int width, QRgb color)
{
    const int half = width / 2;
    const int rows = (width + 1) / 2;
    // This mirrors ChevronDown: rows are counted upward from a bottom row (rows-1)/2 below the
    // centre. Width 7 therefore covers centre.y-2 to centre.y+1 in both glyphs.
    const int bottom = centre.y() + (rows - 1) / 2;
    for (int row = 0; row < rows; ++row) {
        canvas.Hline(centre.x() - half + row, centre.x() + half - row - (width % 2 == 0 ? 1 : 0),
                     bottom - row, color);
    }
}

void ChevronRight(SkinCanvas& canvas, QPoint centre, int height, QRgb color)
{
    const int half = height / 2;
    const int columns = (height + 1) / 2;
    const int left = centre.x() - columns / 2;
    for (int column = 0; column < columns; ++column) {
        // Columns shrink from both ends with no even-size trim. Height 9 gives five columns 9, 7,
        // 5, 3 and 1 tall, starting at centre.x-2.
        canvas.Vline(left + column, centre.y() - half + column, centre.y() + half - column, color);
    }
}

void Cross(SkinCanvas& canvas, QPoint centre, int arm, QRgb color)
{
    // Each diagonal is drawn at x and x+1, so the cross spans 2*arm+2 columns and 2*arm+1 rows.
    for (int i = -arm; i <= arm; ++i) {
        canvas.Pixel(centre.x() + i, centre.y() + i, color);
        canvas.Pixel(centre.x() + i + 1, centre.y() + i, color);
        canvas.Pixel(centre.x() + i, centre.y() - i, color);
        canvas.Pixel(centre.x() + i + 1, centre.y() - i, color);
    }
}

void Check(SkinCanvas& canvas, QPoint at, int side, QRgb color)
{
    // Short stroke down-right from a third of the way, long stroke up-right to the corner.
    const int knee = side / 3;
    const int bottom = side - 2;
    for (int i = 0; i <= knee; ++i) {
        canvas.Pixel(at.x() + 1 + i, at.y() + bottom - knee + i, color);
        canvas.Pixel(at.x() + 1 + i, at.y() + bottom - knee + i - 1, color);
    }
    // Both strokes are two pixels tall, because the second Pixel call is one row up. Side 12 gives
    // knee 4, a short stroke over rows 6..10 and a long stroke of 6 pixels rising from row 10.
    for (int i = 0; i < side - knee - 2; ++i) {
        canvas.Pixel(at.x() + 1 + knee + i, at.y() + bottom - i, color);
        canvas.Pixel(at.x() + 1 + knee + i, at.y() + bottom - i - 1, color);
    }
}

void Plus(SkinCanvas& canvas, QPoint centre, int arm, QRgb color)
{
    // The two bars span 2*arm+1 pixels each and cross on the centre pixel.
    canvas.Fill(QRect(centre.x() - arm, centre.y(), 2 * arm + 1, 1), color);
    canvas.Fill(QRect(centre.x(), centre.y() - arm, 1, 2 * arm + 1), color);
}

} // namespace tarvik::skingen::glyphs
