#include "platform/Geometry.h"

namespace tarvik {

bool PolygonContains(std::span<const Point> polygon, Point p)
{
    // Sample at the pixel centre so that a pixel belongs to the region exactly when a filled
    // polygon would paint it.
    if (polygon.size() < 3)
        return false;
    const double px = p.x + 0.5;
    const double py = p.y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > py) != (b.y > py)) {
            const double crossX = a.x + (py - a.y) * double(b.x - a.x) / double(b.y - a.y);
            if (px < crossX)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace tarvik
