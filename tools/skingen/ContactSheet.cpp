/*
 * Renders one review image showing every picture from several PictureSets. LayOut walks the sets
 * in order, shelf-packs each picture's cell left to right and reports the total height through its
 * out parameter. ContactSheet sizes the sheet from that height. For each placement it paints a
 * checkerboard under the picture's rectangle, draws the picture over it and writes the path
 * beneath. CellWidth is used in both passes with the same label font, so the cell widths in the
 * layout match those used for the labels.
 */
#include "ContactSheet.h"

#include "SkinCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tarvik::skingen {

namespace {

// The sheet width is fixed. A picture wider than kSheetWidth minus both margins still gets placed,
// alone on its shelf, and runs past the right margin.
constexpr int kSheetWidth = 1900;
constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr int kLabelHeight = 16;
constexpr int kCheck = 8;
constexpr QRgb kSheetGround = 0xFF2A2D33;
constexpr QRgb kCheckLight = 0xFF3A3E46;
constexpr QRgb kCheckDark = 0xFF30333A;
constexpr QRgb kLabel = 0xFFE8E8E8;

QFont LabelFont()
{
    return SkinFont(10, false);
}

// A picture's cell is as wide as the picture or its label, whichever is wider.
int CellWidth(const Picture& picture)
{
    return std::max(picture.image.width(), QFontMetrics(LabelFont()).horizontalAdvance(picture.path));
}

struct Placement {
    const Picture* picture;
    QPoint at;
};

// Shelf packing: pictures in their given order, left to right, a new shelf when the row is full.
std::vector<Placement> LayOut(const std::vector<const PictureSet*>& sets, int& height)
{
    std::vector<Placement> placements;
    int x = kMargin;
    int y = kMargin;
    int shelf = 0;
    for (const PictureSet* set : sets) {
        for (const Picture& picture : set->Pictures()) {
            const int width = CellWidth(picture);
            // The x > kMargin test means the first cell of a row is always placed, so an oversized
            // picture never leaves an empty shelf. Example: at x=1800 a cell 100 wide would end at
            // 1900, past 1884, so it wraps.
            if (x + width > kSheetWidth - kMargin && x > kMargin) {
                x = kMargin;
                // The next shelf starts below the tallest picture of this one, plus its label
                // strip and the gap.
                y += shelf + kLabelHeight + kGap;
                shelf = 0;
            }
            placements.push_back({&picture, QPoint(x, y)});
            x += width + kGap;
            shelf = std::max(shelf, picture.image.height());
        }
    }
    // The last shelf is counted here. With no pictures at all the height is 16+0+16+16 = 48.
    height = y + shelf + kLabelHeight + kMargin;
    return placements;
}

void PaintChecks(QPainter& painter, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); y += kCheck) {
        for (int x = area.left(); x <= area.right(); x += kCheck) {
            // Light or dark follows the parity of the cell index counted from the area's top-left
            // corner, so every picture's board starts light there.
            const bool light = ((x - area.left()) / kCheck + (y - area.top()) / kCheck) % 2 == 0;
            // Edge cells are clipped to the area, so an odd-sized picture's board never spills
            // past it.
            const QRect cell = QRect(x, y, kCheck, kCheck).intersected(area);
            painter.fillRect(cell, QColor::fromRgba(light ? kCheckLight : kCheckDark));
        }
    }
}

} // namespace

QImage ContactSheet(const std::vector<const PictureSet*>& sets)
{
    int height = 0;
    const std::vector<Placement> placements = LayOut(sets, height);
    QImage sheet(kSheetWidth, height, QImage::Format_ARGB32);
    sheet.fill(kSheetGround);
    QPainter painter(&sheet);
    painter.setFont(LabelFont());
    for (const Placement& placement : placements) {
        const QImage& image = placement.picture->image;
        PaintChecks(painter, QRect(placement.at, image.size()));
        painter.drawImage(placement.at, image);
        painter.setPen(QColor::fromRgba(kLabel));
        painter.drawText(QRect(placement.at.x(), placement.at.y() + image.height() + 2,
                               CellWidth(*placement.picture), kLabelHeight - 2),
                         Qt::AlignLeft | Qt::AlignTop, placement.picture->path);
    }
    return sheet;
}

} // namespace tarvik::skingen
