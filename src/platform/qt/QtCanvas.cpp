#include "platform/qt/QtCanvas.h"

#include "platform/qt/QtFonts.h"
#include "platform/qt/QtImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace tarvik {

namespace {

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

Qt::Alignment horizontalAlignment(unsigned format)
{
    if (format & TextFormat::Right)
        return Qt::AlignRight;
    if (format & TextFormat::Center)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

bool wantsEllipsis(unsigned format) { return format & (TextFormat::WordEllipsis | TextFormat::EndEllipsis); }

void drawSingleLine(QPainter& painter, QString text, const QRect& rect, unsigned format)
{
    text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (wantsEllipsis(format))
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    Qt::Alignment vertical = Qt::AlignTop;
    if (format & TextFormat::VCenter)
        vertical = Qt::AlignVCenter;
    else if (format & TextFormat::Bottom)
        vertical = Qt::AlignBottom;
    painter.drawText(rect, int(horizontalAlignment(format) | vertical) | Qt::TextSingleLine, text);
}

void drawMultiLine(QPainter& painter, QString text, const QRect& rect, unsigned format)
{
    text.remove(QLatin1Char('\r'));
    QTextOption option(horizontalAlignment(format) | Qt::AlignTop);
    if (format & TextFormat::WordBreak) {
        // Edit-control breaking also splits a word that is wider than the line.
        option.setWrapMode((format & TextFormat::EditControl) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                              : QTextOption::WordWrap);
    } else {
        option.setWrapMode(QTextOption::NoWrap);
        if (wantsEllipsis(format)) {
            QStringList lines = text.split(QLatin1Char('\n'));
            for (QString& line : lines)
                line = painter.fontMetrics().elidedText(line, Qt::ElideRight, rect.width());
            text = lines.join(QLatin1Char('\n'));
        }
    }
    painter.drawText(QRectF(rect), text, option);
}

} // namespace

QImage stretchNearest(const QImage& source, const Rect& sourceRect, Size destination)
{
    QImage out(destination.width, destination.height, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const int sw = sourceRect.width();
    const int sh = sourceRect.height();
    if (sw <= 0 || sh <= 0)
        return out;
    for (int y = 0; y < destination.height; ++y) {
        const int sy = sourceRect.top + int((2LL * y + 1) * sh / (2LL * destination.height));
        if (sy < 0 || sy >= source.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < destination.width; ++x) {
            const int sx = sourceRect.left + int((2LL * x + 1) * sw / (2LL * destination.width));
            if (sx >= 0 && sx < source.width())
                line[x] = in[sx];
        }
    }
    return out;
}

QtCanvas::QtCanvas(Size size)
    : image_(std::max(0, size.width), std::max(0, size.height), QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::black);
}

void QtCanvas::fillRect(const Rect& r, ColorRef color)
{
    QPainter painter(&image_);
    painter.fillRect(toQRect(r), toQColor(color));
}

void QtCanvas::drawImage(const Image& image, const Rect& destination, const Rect& source)
{
    const auto* qtImage = dynamic_cast<const QtImage*>(&image);
    if (!qtImage || qtImage->isNull() || destination.isEmpty())
        return;
    QPainter painter(&image_);
    painter.drawImage(QPoint(destination.left, destination.top),
                      stretchNearest(qtImage->image(), source, destination.size()));
}

void QtCanvas::drawCanvas(const Canvas& source, const Rect& destination, const Rect& sourceRect)
{
    const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
    if (!qtSource || destination.isEmpty())
        return;
    // Canvases are opaque, so drawing over is a copy; parts outside the source stay untouched.
    QPainter painter(&image_);
    painter.drawImage(QPoint(destination.left, destination.top),
                      stretchNearest(qtSource->image_, sourceRect, destination.size()));
}

void QtCanvas::drawText(const std::u16string& text, const Rect& r, const FontSpec& font, ColorRef color,
                        unsigned format)
{
    if (text.empty())
        return;
    QPainter painter(&image_);
    painter.setFont(toQFont(font));
    painter.setPen(toQColor(color));
    const QRect rect = toQRect(r);
    if (!(format & TextFormat::NoClip))
        painter.setClipRect(rect);
    const QString string = QString::fromStdU16String(text);
    if (format & TextFormat::SingleLine)
        drawSingleLine(painter, string, rect, format);
    else
        drawMultiLine(painter, string, rect, format);
}

Size QtCanvas::measureText(const std::u16string& text, const FontSpec& font) const
{
    // Whole pixels: a text fits a box exactly when its fractional width does.
    const QFontMetricsF metrics(toQFont(font));
    return {int(std::ceil(metrics.horizontalAdvance(QString::fromStdU16String(text)))),
            int(std::ceil(metrics.height()))};
}

ColorRef QtCanvas::pixel(Point p) const
{
    return image_.valid(p.x, p.y) ? toColorRef(image_.pixel(p.x, p.y)) : 0;
}

std::unique_ptr<Image> QtCanvas::toImage() const { return std::make_unique<QtImage>(image_.copy()); }

} // namespace tarvik
