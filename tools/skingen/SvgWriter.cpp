#include "SvgWriter.h"

#include <QColor>

namespace tarvik::skingen {

namespace {

constexpr int kDecimals = 3;

QString number(qreal value)
{
    QString text = QString::number(value, 'f', kDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString point(QPointF at)
{
    return number(at.x()) + QLatin1Char(' ') + number(at.y());
}

QString color(QRgb rgb)
{
    return QColor(rgb).name(QColor::HexRgb);
}

QString opacity(QRgb rgb)
{
    return number(qAlpha(rgb) / 255.0);
}

} // namespace

SvgWriter::SvgWriter(qreal width, qreal height)
    : xml_(&document_)
{
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(2);
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("svg"));
    xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml_.writeAttribute(QStringLiteral("width"), number(width));
    xml_.writeAttribute(QStringLiteral("height"), number(height));
    xml_.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(number(width), number(height)));
}

void SvgWriter::BeginDefinitions()
{
    if (!inDefinitions_) {
        xml_.writeStartElement(QStringLiteral("defs"));
        inDefinitions_ = true;
    }
}

void SvgWriter::EndDefinitions()
{
    if (inDefinitions_) {
        xml_.writeEndElement();
        inDefinitions_ = false;
    }
}

void SvgWriter::GradientStops(const QGradientStops& stops)
{
    for (const QGradientStop& stop : stops) {
        xml_.writeEmptyElement(QStringLiteral("stop"));
        xml_.writeAttribute(QStringLiteral("offset"), number(stop.first));
        xml_.writeAttribute(QStringLiteral("stop-color"), color(stop.second.rgba()));
        if (stop.second.alpha() != 255)
            xml_.writeAttribute(QStringLiteral("stop-opacity"), opacity(stop.second.rgba()));
    }
}

void SvgWriter::LinearGradient(const QString& id, QPointF from, QPointF to, const QGradientStops& stops)
{
    BeginDefinitions();
    xml_.writeStartElement(QStringLiteral("linearGradient"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    xml_.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    xml_.writeAttribute(QStringLiteral("x1"), number(from.x()));
    xml_.writeAttribute(QStringLiteral("y1"), number(from.y()));
    xml_.writeAttribute(QStringLiteral("x2"), number(to.x()));
    xml_.writeAttribute(QStringLiteral("y2"), number(to.y()));
    GradientStops(stops);
    xml_.writeEndElement();
}

void SvgWriter::RadialGradient(const QString& id, QPointF centre, qreal radius, const QGradientStops& stops)
{
    BeginDefinitions();
    xml_.writeStartElement(QStringLiteral("radialGradient"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    xml_.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    xml_.writeAttribute(QStringLiteral("cx"), number(centre.x()));
    xml_.writeAttribute(QStringLiteral("cy"), number(centre.y()));
    xml_.writeAttribute(QStringLiteral("r"), number(radius));
    GradientStops(stops);
    xml_.writeEndElement();
}

void SvgWriter::beginGroup(QPointF offset, qreal scale)
{
    EndDefinitions();
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(QStringLiteral("transform"),
                        QStringLiteral("translate(%1) scale(%2)").arg(point(offset), number(scale)));
}

void SvgWriter::endGroup()
{
    xml_.writeEndElement();
}

void SvgWriter::PaintAttributes(const SvgPaint& paint)
{
    if (!paint.fillGradient.isEmpty()) {
        xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#%1)").arg(paint.fillGradient));
    } else if (qAlpha(paint.fill) == 0) {
        xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    } else {
        xml_.writeAttribute(QStringLiteral("fill"), color(paint.fill));
        if (qAlpha(paint.fill) != 255)
            xml_.writeAttribute(QStringLiteral("fill-opacity"), opacity(paint.fill));
    }
    if (paint.strokeWidth > 0) {
        xml_.writeAttribute(QStringLiteral("stroke"), color(paint.stroke));
        xml_.writeAttribute(QStringLiteral("stroke-width"), number(paint.strokeWidth));
        // A QPen's default join, so the pictures and the document agree at the corners.
        xml_.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("bevel"));
    }
}

void SvgWriter::RoundedRect(const QRectF& area, qreal radius, const SvgPaint& paint)
{
    EndDefinitions();
    xml_.writeEmptyElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("x"), number(area.x()));
    xml_.writeAttribute(QStringLiteral("y"), number(area.y()));
    xml_.writeAttribute(QStringLiteral("width"), number(area.width()));
    xml_.writeAttribute(QStringLiteral("height"), number(area.height()));
    xml_.writeAttribute(QStringLiteral("rx"), number(radius));
    xml_.writeAttribute(QStringLiteral("ry"), number(radius));
    PaintAttributes(paint);
}

void SvgWriter::path(const QPainterPath& path, const SvgPaint& paint)
{
    EndDefinitions();
    xml_.writeEmptyElement(QStringLiteral("path"));
    xml_.writeAttribute(QStringLiteral("d"), PathData(path));
    xml_.writeAttribute(QStringLiteral("fill-rule"),
                        path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd"));
    PaintAttributes(paint);
}

QByteArray SvgWriter::finish()
{
    EndDefinitions();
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
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            closeIfBack();
            subpathStart = current = element;
            commands.append(QStringLiteral("M ") + point(element));
            break;
        case QPainterPath::LineToElement:
            current = element;
            drawn = true;
            commands.append(QStringLiteral("L ") + point(element));
            break;
        case QPainterPath::CurveToElement: {
            // A cubic curve is one CurveTo element (the first control point) and two data elements.
            const QPointF second = path.elementAt(i + 1);
            current = path.elementAt(i + 2);
            drawn = true;
            commands.append(QStringLiteral("C %1 %2 %3").arg(point(element), point(second), point(current)));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // consumed with its CurveTo element
        }
    }
    closeIfBack();
    return commands.join(QLatin1Char(' '));
}

} // namespace tarvik::skingen
