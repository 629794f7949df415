#include "ScrollArrowArt.h"

#include "Glyphs.h"
#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"
#include "StripBuilder.h"

namespace tarvik::skingen {

namespace {

// The bar is filled with 0x101010 and its thumb is 0x323232 on 0x1F1F1F (accent rim on hover);
// the arrow cells use the same greys so the bar reads as one piece.
constexpr QRgb kBarRim = 0xFF1F1F1F;
constexpr QRgb kBarFace = 0xFF323232;

QImage ArrowCell(bool down, Look look)
{
    const QSize size = geometry::kScrollArrowCell;
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    const QRgb rim = look == Look::Normal ? kBarRim : theme::kAccent;
    const QRgb face = look == Look::Active ? theme::kAccentDeep : (look == Look::Hover ? kBarRim : kBarFace);
    canvas.Fill(area, rim);
    canvas.Fill(area.adjusted(1, 1, -1, -1), face);
    const QRgb arrow = look == Look::Normal ? theme::kGlyphLight : theme::kTextWhite;
    const QPoint centre(size.width() / 2, size.height() / 2);
    if (down) {
        glyphs::ChevronDown(canvas, centre, 9, arrow);
    } else {
        glyphs::ChevronUp(canvas, centre, 9, arrow);
    }
    return canvas.GetImage();
}

} // namespace

void AddScrollArrowPictures(PictureSet& set)
{
    set.Add(QStringLiteral("png/187"), PictureKind::Png, BuildStrip([](Look look) { return ArrowCell(true, look); }));
    set.Add(QStringLiteral("png/188"), PictureKind::Png, BuildStrip([](Look look) { return ArrowCell(false, look); }));
}

} // namespace tarvik::skingen
