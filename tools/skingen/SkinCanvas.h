#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRgb>
#include <QString>

namespace tarvik::skingen {

// A transparent picture with the few pixel-exact drawing operations the skins are made of.
// Box edges are filled row by row instead of rasterised as shapes, so every edge stays on a
// whole pixel and the pictures keep their lines when stretched by 1.5 or 2 with nearest-neighbour
// sampling. Curved shapes (rings, the mouse body) go through paths with antialiasing.
class SkinCanvas {
public:
    explicit SkinCanvas(QSize size, QRgb ground = 0x00000000);

    [[nodiscard]] const QImage& GetImage() const { return image_; }
    [[nodiscard]] QImage& GetImage() { return image_; }
    [[nodiscard]] QRect GetRect() const { return image_.rect(); }

    void Fill(const QRect& area, QRgb color);
    void Pixel(int x, int y, QRgb color);
    void Hline(int x0, int x1, int y, QRgb color);
    void Vline(int x, int y0, int y1, QRgb color);
    void Outline(const QRect& area, QRgb color);
    // Vertical gradient, one colour per row.
    void Gradient(const QRect& area, QRgb top, QRgb bottom);
    // Horizontal gradient, one colour per column.
    void GradientAcross(const QRect& area, QRgb left, QRgb right);

    // A box whose corners are cut at 45 degrees by `cut` pixels: the shape of every button here.
    void ChamferFill(const QRect& area, int cut, QRgb top, QRgb bottom);
    void ChamferOutline(const QRect& area, int cut, QRgb color);

    // Antialiased shapes.
    void FillPath(const QPainterPath& path, QRgb color);
    void FillPath(const QPainterPath& path, const QBrush& brush);
    void StrokePath(const QPainterPath& path, QRgb color, qreal width);
    void Ring(QPointF centre, qreal outer, qreal inner, QRgb color);
    void Disc(QPointF centre, qreal radius, QRgb color);

    void Text(const QRect& area, const QString& text, const QFont& font, QRgb color,
              int flags = 0x0084 /* Qt::AlignCenter */);
    // Text with a dark copy one pixel below and to the right, for labels on busy pictures.
    void ShadowText(const QRect& area, const QString& text, const QFont& font, QRgb color,
                    QRgb shadow);

    // Draws another picture with its top-left corner at `at`.
    void Place(const QImage& picture, QPoint at);

private:
    QImage image_;
};

// Mixes two colours: t = 0 gives a, t = 1 gives b (alpha mixed too).
[[nodiscard]] QRgb Mix(QRgb a, QRgb b, double t);
// The same colour with another alpha.
[[nodiscard]] QRgb WithAlpha(QRgb color, int alpha);

// The family of text baked into pictures. The generator draws with the files it is given of it,
// never with whatever the machine happens to offer under that name.
inline constexpr char kSkinFontFamily[] = "DejaVu Sans";

// The fonts of text baked into pictures: DejaVu Sans, sized in pixels, fully hinted.
[[nodiscard]] QFont SkinFont(int pixelSize, bool bold = true);

} // namespace tarvik::skingen
