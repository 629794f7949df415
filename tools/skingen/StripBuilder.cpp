/*
 * BuildStrip calls cell once for Normal to learn the cell size, then again for Normal, Hover and
 * Active, placing cell k at x = k times that width. Every cell is taken to share the first one's
 * size.
 */
#include "StripBuilder.h"

#include "SkinCanvas.h"
#include "SkinGeometry.h"

#include <array>

namespace tarvik::skingen {

QImage BuildStrip(const std::function<QImage(Look)>& cell)
{
    constexpr std::array<Look, geometry::kStripCells> kLooks{Look::Normal, Look::Hover, Look::Active};
    const QImage first = cell(Look::Normal);
    SkinCanvas strip(QSize(first.width() * geometry::kStripCells, first.height()));
    for (size_t index = 0; index < kLooks.size(); ++index) {
        strip.Place(cell(kLooks[index]), QPoint(static_cast<int>(index) * first.width(), 0));
    }
    return strip.GetImage();
}

} // namespace tarvik::skingen
