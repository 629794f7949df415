/*
 * Copies the bottom band of a picture, stretched by the UI scale, into a control from fillTop down
 * to its bottom.
 */
#include "ui/controls/BottomFill.h"

#include "ui/UiScale.h"

namespace tarvik {

void DrawBottomRows(Canvas& canvas, const Image* image, Size imageSize, const Rect& rect, int fillTop)
{
    if (image == nullptr)
        return;
    const float scale = UiScale();
    if (scale > 1.0f && (rect.bottom - fillTop) % 2 != 0)
        --fillTop;
    // At scale 1.5, with bottom 100 and fillTop 79, the odd 21 rows become 22. With a 40-row
    // picture, sourceTop is int(40 - 14.67) = 25, giving 15 source rows drawn as 22 device rows.
    const int sourceTop = int(float(imageSize.height) - float(rect.bottom - fillTop) / scale);
    const int sourceHeight = imageSize.height - sourceTop;
    const Rect destination = Rect::FromXywh(rect.left, fillTop, int(float(imageSize.width) * scale),
                                            int(float(sourceHeight) * scale));
    canvas.DrawImage(*image, destination, Rect::FromXywh(0, sourceTop, imageSize.width, sourceHeight));
}

} // namespace tarvik
