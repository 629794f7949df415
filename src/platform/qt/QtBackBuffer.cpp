#include "platform/qt/QtBackBuffer.h"

namespace tarvik {

void QtBackBuffer::paint(WindowHandler& handler, Size size, const Rect& dirty)
{
    const Rect client{0, 0, size.width, size.height};
    // A buffer of another size holds nothing worth keeping.
    const Rect redrawn = canvas_.size() == size ? dirty.intersected(client) : client;
    canvas_.resize(size);
    if (redrawn.isEmpty())
        return;
    canvas_.SetClip(redrawn);
    handler.OnPaint(canvas_, redrawn);
}

} // namespace tarvik
