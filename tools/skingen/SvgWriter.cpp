/*
 * Streams an SVG document into an in-memory byte array through a QXmlStreamWriter. The constructor
 * opens the svg root, gradient calls add definitions, group and shape calls add drawing elements,
 * and Finish closes everything and returns the bytes. A gradient must be defined before a shape
 * names it through SvgPaint::Gradient. Consecutive gradients share one defs element, which is
 * opened on demand and closed by the next group, shape or Finish. Every number goes through one
 * formatter, and PathData turns a QPainterPath into an SVG d attribute on its own.
 */
#include "SvgWriter.h"

#include <QColor>

namespace tarvik::skingen {

namespace {

constexpr int kDecimals = 3;

// Formats to kDecimals places, then trims trailing zeros and a bare point to keep the output
// short: 1.5 becomes "1.500" then "1.5", 2 becomes "2.000" then "2", and a tiny negative such as
// -0.0001 rounds to "-0.000", trims to "-0" and is written as "0".
QString Number(qreal value)
{
    QString text = QString::number(value, 'f', kDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Point(QPointF at)
{
    return Number(at.x()) + QLatin1Char(' ') + Number(at.y());
}

// A QColor built from a QRgb keeps only red, green and blue, so the result is "#rrggbb"; alpha is
// written separately through Opacity.
QString Color(QRgb rgb)
{
    return QColor(rgb).name(QColor::HexRgb);
}

// Alpha as a fraction of 255 at three decimals: an alpha of 128 gives 0.50196..., written as
// "0.502".
QString Opacity(QRgb rgb)
{
    return Number(qAlpha(rgb) / 255.0);
}

} // namespace

// The stream writes into document_, which is declared before xml_ and so already exists when xml_
// is built from its address. The viewBox matches width and height, so one user unit is one pixel.
SvgWriter::SvgWriter(qreal width, qreal height)
    : xml_(&document_)
{
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(2);
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("svg"));
    xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml_.writeAttribute(QStringLiteral("width"), Number(width));
    xml_.writeAttribute(QStringLiteral("height"), Number(height));
    xml_.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(Number(width), Number(height)));
}

void SvgWriter::BeginDefinitions()
{
    // Opens defs only once, so a run of gradient calls lands in a single defs element.
    if (!inDefinitions_) {
        xml_.writeStartElement(QStringLiteral("defs"));
        inDefinitions_ = true;
    }
}

void SvgWriter::EndDefinitions()
{
    // Does nothing outside defs, so every shape, group and Finish can call it unconditionally.
    if (inDefinitions_) {
        xml_.writeEndElement();
        inDefinitions_ = false;
    }
}

void SvgWriter::GradientStops(const QGradientStops& stops)
{
    for (const QGradientStop& stop : stops) {
        xml_.writeEmptyElement(QStringLiteral("stop"));
        xml_.writeAttribute(QStringLiteral("offset"), Number(stop.first));
        xml_.writeAttribute(QStringLiteral("stop-color"), Color(stop.second.rgba()));
        // Full opacity is the SVG default, so stop-opacity is written only for translucent stops.
        if (stop.second.alpha() != 255)
            xml_.writeAttribute(QStringLiteral("stop-opacity"), Opacity(stop.second.rgba()));
    }
}

void SvgWriter::LinearGradient(const QString& id, QPointF from, QPointF to, const QGradientStops& stops)
{
    BeginDefinitions();
    xml_.writeStartElement(QStringLiteral("linearGradient"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    // User-space units put the gradient's end points in the same coordinates as the shapes, not
    // relative to each shape's bounding box.
    xml_.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    xml_.writeAttribute(QStringLiteral("x1"), Number(from.x()));
    xml_.writeAttribute(QStringLiteral("y1"), Number(from.y()));
    xml_.writeAttribute(QStringLiteral("x2"), Number(to.x()));
    xml_.writeAttribute(QStringLiteral("y2"), Number(to.y()));
    GradientStops(stops);
    xml_.writeEndElement();
}

void SvgWriter::RadialGradient(const QString& id, QPointF centre, qreal radius, const QGradientStops& stops)
{
    BeginDefinitions();
    xml_.writeStartElement(QStringLiteral("radialGradient"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    xml_.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    xml_.writeAttribute(QStringLiteral("cx"), Number(centre.x()));
    xml_.writeAttribute(QStringLiteral("cy"), Number(centre.y()));
    xml_.writeAttribute(QStringLiteral("r"), Number(radius));
    GradientStops(stops);
    xml_.writeEndElement();
}

void SvgWriter::BeginGroup(QPointF offset, qreal scale)
{
    // Leaves any open defs first, so the group becomes a drawing element and not a definition.
    EndDefinitions();
    xml_.writeStartElement(QStringLiteral("g"));
    // SVG applies the listed transforms right to left, so points are scaled first and then moved:
    // with offset (4, 2) and scale 0.5, the point (10, 10) ends at (9, 7).
    xml_.writeAttribute(QStringLiteral("transform"),
                        QStringLiteral("translate(%1) scale(%2)").arg(Point(offset), Number(scale)));
}

void SvgWriter::EndGroup()
{
    xml_.writeEndElement();
}

void SvgWriter::PaintAttributes(const SvgPaint& paint)
{
    // A gradient id wins over the colour, and a fully transparent colour becomes fill="none"
    // rather than an invisible fill.
    if (!paint.fillGradient.isEmpty()) {
        xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#%1)").arg(paint.fillGradient));
    } else if (qAlpha(paint.fill) == 0) {
        xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    } else {
        xml_.writeAttribute(QStringLiteral("fill"), Color(paint.fill));
        // The hex colour carries no alpha, so partial transparency goes into fill-opacity.
        if (qAlpha(paint.fill) != 255)
            xml_.writeAttribute(QStringLiteral("fill-opacity"), Opacity(paint.fill));
    }
    // A zero or negative width writes no stroke attributes, which leaves the SVG default of no
    // outline.
    if (paint.strokeWidth > 0) {
        xml_.writeAttribute(QStringLiteral("stroke"), Color(paint.stroke));
        xml_.writeAttribute(QStringLiteral("stroke-width"), Number(paint.strokeWidth));
        // A QPen's default join, so the pictures and the document agree at the corners.
        xml_.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("bevel"));
    }
}

void SvgWriter::RoundedRect(const QRectF& area, qreal radius, const SvgPaint& paint)
{
    EndDefinitions();
    xml_.writeEmptyElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("x"), Number(area.x()));
    xml_.writeAttribute(QStringLiteral("y"), Number(area.y()));
    xml_.writeAttribute(QStringLiteral("width"), Number(area.width()));
    xml_.writeAttribute(QStringLiteral("height"), Number(area.height()));
    xml_.writeAttribute(QStringLiteral("rx"), Number(radius));
    xml_.writeAttribute(QStringLiteral("ry"), Number(radius));
    PaintAttributes(paint);
}

void SvgWriter::Path(const QPainterPath& path, const SvgPaint& paint)
{
    EndDefinitions();
    xml_.writeEmptyElement(QStringLiteral("path"));
    xml_.writeAttribute(QStringLiteral("d"), PathData(path));
    // The winding fill of QPainterPath maps to SVG nonzero; any other rule is written as evenodd.
    xml_.writeAttribute(QStringLiteral("fill-rule"),
                        path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd"));
    PaintAttributes(paint);
}

QByteArray SvgWriter::Finish()
{
    EndDefinitions();
    // writeEndDocument closes every element still open, the svg root included, so a group left
    // open is closed here too.
    xml_.writeEndDocument();
    return document_;
}

QString SvgWriter::PathData(const QPainterPath& path)
{
    QStringList commands;
    QPointF subpathStart;
    QPointF current;
    bool drawn = false; // since the last move
    // A subpath that ends where it started is closed, so an outline joins there instead of leaving
    // two loose ends.
    const auto closeIfBack = [&] {
        if (drawn && current == subpathStart)
            commands.append(QStringLiteral("Z"));
        drawn = false;
    };
    // Walks the elements in order and remembers where the current subpath began. For example, a
    // square M 0 0, L 10 0, L 10 10, L 0 10, L 0 0 ends with Z, while a lone MoveTo gets no Z
    // because nothing was drawn after it.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            closeIfBack();
            subpathStart = current = element;
            commands.append(QStringLiteral("M ") + Point(element));
            break;
        case QPainterPath::LineToElement:
            current = element;
            drawn = true;
            commands.append(QStringLiteral("L ") + Point(element));
            break;
        case QPainterPath::CurveToElement: {
            // A cubic curve is one CurveTo element (the first control point) and two data elements.
            const QPointF second = path.elementAt(i + 1);
            current = path.elementAt(i + 2);
            drawn = true;
            commands.append(QStringLiteral("C %1 %2 %3").arg(Point(element), Point(second), Point(current)));
            // Skipping the two data elements here, together with the loop's own increment, leaves
            // i on the element after the curve.
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // consumed with its CurveTo element
        }
    }
    // The last subpath has no following MoveTo to trigger its check, so it is checked once more
    // after the loop.
    closeIfBack();
    return commands.join(QLatin1Char(' '));
}

} // namespace tarvik::skingen
