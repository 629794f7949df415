#include "platform/qt/QtBackBuffer.h"

namespace tarvik {

void QtBackBuffer::Paint(WindowHandler& handler, Size size, const Rect& dirty)
{
    const Rect client{0, 0, size.width, size.height};
    // A buffer of another size holds nothing worth keeping.
    const Rect redrawn = canvas_.GetSize() == size ? dirty.Intersected(client) : client;
    canvas_.Resize(size);
    if (redrawn.IsEmpty())
        return;
    canvas_.SetClip(redrawn);
    handler.OnPaint(canvas_, redrawn);
}

} // namespace tarvik
