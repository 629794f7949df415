#pragma once

#include <QByteArray>
#include <QGradientStops>
#include <QPainterPath>
#include <QRgb>
#include <QString>
#include <QXmlStreamWriter>

namespace tarvik::skingen {

// How a shape is painted: filled with a colour or with a gradient defined before (by its id), and
// with an outline or without.
struct SvgPaint {
    QRgb fill = 0;
    QString fillGradient; // used instead of `fill` when not empty
    QRgb stroke = 0;
    qreal strokeWidth = 0; // no outline at 0

    [[nodiscard]] static SvgPaint Solid(QRgb color)
    {
        SvgPaint paint;
        paint.fill = color;
        return paint;
    }
    [[nodiscard]] static SvgPaint Gradient(const QString& id)
    {
        SvgPaint paint;
        paint.fillGradient = id;
        return paint;
    }
    [[nodiscard]] SvgPaint Outlined(QRgb color, qreal width) const
    {
        SvgPaint paint = *this;
        paint.stroke = color;
        paint.strokeWidth = width;
        return paint;
    }
};

// Builds an SVG document from the same paths the pictures are painted with, in the plain subset that
// every icon renderer reads (Qt's SVG Tiny renderer included): paths, rounded rectangles, groups
// with a translation and scale, linear and radial gradients in user space. No clipping: clip a
// shape by intersecting its path.
class SvgWriter {
public:
    // A document whose user units are its pixels at size width x height.
    SvgWriter(qreal width, qreal height);

    void LinearGradient(const QString& id, QPointF from, QPointF to, const QGradientStops& stops);
    void RadialGradient(const QString& id, QPointF centre, qreal radius, const QGradientStops& stops);
    // Shapes up to EndGroup() are scaled by `scale`, then moved by `offset`.
    void BeginGroup(QPointF offset, qreal scale);
    void EndGroup();
    void RoundedRect(const QRectF& area, qreal radius, const SvgPaint& paint);
    void Path(const QPainterPath& path, const SvgPaint& paint);

    // The finished document. The writer is done with after this.
    [[nodiscard]] QByteArray Finish();

    // The path's outline as SVG path data ("M x y L x y C ... Z"), coordinates to 1/1000 of a unit.
    [[nodiscard]] static QString PathData(const QPainterPath& path);

private:
    void GradientStops(const QGradientStops& stops);
    void PaintAttributes(const SvgPaint& paint);
    void BeginDefinitions();
    void EndDefinitions();

    QByteArray document_;
    QXmlStreamWriter xml_;
    bool inDefinitions_ = false;
};

} // namespace tarvik::skingen
