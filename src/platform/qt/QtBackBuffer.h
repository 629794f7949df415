#pragma once

#include "platform/WindowHandler.h"
#include "platform/qt/QtCanvas.h"

namespace tarvik {

// A window's back buffer, kept from paint to paint: a paint redraws only its dirty part, and every
// other pixel keeps what earlier paints drew there.
class QtBackBuffer {
public:
    // Has the handler repaint the dirty part of a client area of `size` (all of it when the size
    // changed since the last paint).
    void Paint(WindowHandler& handler, Size size, const Rect& dirty);
    const QImage& GetImage() const { return canvas_.GetImage(); }

private:
    QtCanvas canvas_{{0, 0}};
};

} // namespace tarvik
