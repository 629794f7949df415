/*
 * Implements SkinCanvas, an ARGB32 image with pixel-exact and antialiased drawing, plus the colour
 * helpers and the skin font. Every box primitive reduces to Fill, which clips to the image and
 * writes whole rows directly, so lines, outlines, gradients and chamfers never write outside the
 * picture. Path, text and placement operations each open their own short-lived QPainter on the
 * image, so they can be mixed freely with the direct writes in any order.
 */
#include "SkinCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvik::skingen {

namespace {

int ChannelMix(int a, int b, double t)
{
    // Rounds to nearest: a = 0, b = 255, t = 0.5 gives 127.5, which becomes 128.
    return static_cast<int>(std::lround(a + (b - a) * t));
}

} // namespace

QRgb Mix(QRgb a, QRgb b, double t)
{
    // Clamping makes any t below 0 give a and any t above 1 give b.
    t = std::clamp(t, 0.0, 1.0);
    return qRgba(ChannelMix(qRed(a), qRed(b), t), ChannelMix(qGreen(a), qGreen(b), t),
                 ChannelMix(qBlue(a), qBlue(b), t), ChannelMix(qAlpha(a), qAlpha(b), t));
}

QRgb WithAlpha(QRgb color, int alpha)
{
    return qRgba(qRed(color), qGreen(color), qBlue(color), alpha);
}

QFont SkinFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kSkinFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

SkinCanvas::SkinCanvas(QSize size, QRgb ground) : image_(size, QImage::Format_ARGB32)
{
    // The format is not premultiplied, so a QRgb given here or to Fill is stored as is, alpha
    // included.
    image_.fill(ground);
}

void SkinCanvas::Fill(const QRect& area, QRgb color)
{
    // An area wholly outside the image intersects to an empty rectangle and writes nothing; pixels
    // are replaced, not blended.
    const QRect clipped = area.intersected(image_.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        // QRect's right() is inclusive, hence the +1 for the end of the range.
        std::fill(row + clipped.left(), row + clipped.right() + 1, color);
    }
}

void SkinCanvas::Pixel(int x, int y, QRgb color)
{
    if (image_.rect().contains(x, y)) {
        image_.setPixel(x, y, color);
    }
}

void SkinCanvas::Hline(int x0, int x1, int y, QRgb color)
{
    // Taking min and max lets the ends come in either order.
    Fill(QRect(QPoint(std::min(x0, x1), y), QPoint(std::max(x0, x1), y)), color);
}

void SkinCanvas::Vline(int x, int y0, int y1, QRgb color)
{
    Fill(QRect(QPoint(x, std::min(y0, y1)), QPoint(x, std::max(y0, y1))), color);
}

void SkinCanvas::Outline(const QRect& area, QRgb color)
{
    Hline(area.left(), area.right(), area.top(), color);
    Hline(area.left(), area.right(), area.bottom(), color);
    Vline(area.left(), area.top(), area.bottom(), color);
    Vline(area.right(), area.top(), area.bottom(), color);
}

void SkinCanvas::Gradient(const QRect& area, QRgb top, QRgb bottom)
{
    // Dividing by height - 1 makes the last row exactly the bottom colour: with height 5 the rows
    // get t = 0, 0.25, 0.5, 0.75 and 1. A one-row area divides by 1 and gets only the top colour.
    const int rows = std::max(1, area.height() - 1);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        Hline(area.left(), area.right(), y, Mix(top, bottom, double(y - area.top()) / rows));
    }
}

void SkinCanvas::GradientAcross(const QRect& area, QRgb left, QRgb right)
{
    const int columns = std::max(1, area.width() - 1);
    for (int x = area.left(); x <= area.right(); ++x) {
        Vline(x, area.top(), area.bottom(), Mix(left, right, double(x - area.left()) / columns));
    }
}

void SkinCanvas::ChamferFill(const QRect& area, int cut, QRgb top, QRgb bottom)
{
    const int rows = std::max(1, area.height() - 1);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int fromTop = y - area.top();
        const int fromBottom = area.bottom() - y;
        // The inset is the cut minus the distance to the nearer edge: with cut 2 the top row is
        // inset 2, the next 1, and the rest 0, giving 45-degree corners.
        const int inset = std::max({0, cut - fromTop, cut - fromBottom});
        Hline(area.left() + inset, area.right() - inset, y, Mix(top, bottom, double(fromTop) / rows));
    }
}

void SkinCanvas::ChamferOutline(const QRect& area, int cut, QRgb color)
{
    // The straight edges stop cut pixels short of each corner; the loop then places the diagonal
    // pixels i = 1 .. cut - 1 between them, so cut 2 adds one pixel per corner and cut 1 leaves
    // the corner pixel empty.
    Hline(area.left() + cut, area.right() - cut, area.top(), color);
    Hline(area.left() + cut, area.right() - cut, area.bottom(), color);
    Vline(area.left(), area.top() + cut, area.bottom() - cut, color);
    Vline(area.right(), area.top() + cut, area.bottom() - cut, color);
    for (int i = 1; i < cut; ++i) {
        Pixel(area.left() + cut - i, area.top() + i, color);
        Pixel(area.right() - cut + i, area.top() + i, color);
        Pixel(area.left() + cut - i, area.bottom() - i, color);
        Pixel(area.right() - cut + i, area.bottom() - i, color);
    }
}

void SkinCanvas::FillPath(const QPainterPath& path, QRgb color)
{
    FillPath(path, QBrush(QColor::fromRgba(color)));
}

void SkinCanvas::FillPath(const QPainterPath& path, const QBrush& brush)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, brush);
}

void SkinCanvas::StrokePath(const QPainterPath& path, QRgb color, qreal width)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void SkinCanvas::Ring(QPointF centre, qreal outer, qreal inner, QRgb color)
{
    QPainterPath path;
    path.addEllipse(centre, outer, outer);
    path.addEllipse(centre, inner, inner);
    // With the odd-even rule the inner ellipse becomes a hole, so only the band between the two
    // radii is filled.
    path.setFillRule(Qt::OddEvenFill);
    FillPath(path, color);
}

void SkinCanvas::Disc(QPointF centre, qreal radius, QRgb color)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    FillPath(path, color);
}

void SkinCanvas::Text(const QRect& area, const QString& text, const QFont& font, QRgb color, int flags)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    painter.drawText(area, flags, text);
}

void SkinCanvas::ShadowText(const QRect& area, const QString& label, const QFont& font, QRgb color,
                            QRgb shadow)
{
    // The shadow is drawn first, so the coloured text lands on top of it.
    Text(area.translated(1, 1), label, font, shadow);
    Text(area, label, font, color);
}

void SkinCanvas::Place(const QImage& picture, QPoint at)
{
    QPainter painter(&image_);
    // QPainter's default composition blends the picture over what is already there using its
    // alpha.
    painter.drawImage(at, picture);
}

} // namespace tarvik::skingen
