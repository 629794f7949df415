/*
 * Implements the canvas on a premultiplied 32-bit QImage and writes most pixels straight into its
 * scan lines rather than through a painter. Every drawing call first cuts its area to clip_, which
 * SetClip sets and Resize resets to the whole image. Stretched images and canvases share
 * StretchInto, which maps each destination pixel to a source pixel by its centre and then copies
 * or blends it. Only text goes through a QPainter, built for each call and clipped the same way.
 */
#include "platform/qt/QtCanvas.h"

#include "platform/qt/QtFonts.h"
#include "platform/qt/QtImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// Passes the width and height, not the right and bottom values, because QRect takes a size.
QRect ToQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Right wins over Center when both bits are set; when neither is set, the text aligns left.
Qt::Alignment HorizontalAlignment(unsigned format)
{
    if (format & TextFormat::Right)
        return Qt::AlignRight;
    if (format & TextFormat::Center)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// The row is cast to 32-bit pixels, so the image must be one of the 32-bit formats that Over and
// Resize allow.
QRgb* LineOf(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// Each colour channel of a premultiplied pixel times alpha / 255, rounded as Qt's raster engine
// rounds, two channels at a time.
QRgb ByteMul(QRgb x, unsigned alpha)
{
    // With alpha 255 a channel comes back unchanged: 200 × 255 = 51000, adding 51000 >> 8 = 199
    // and the rounding term 128 gives 51327, and 51327 >> 8 = 200.
    unsigned redBlue = (x & 0xff00ffU) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
    // Alpha and green are shifted down into the red and blue slots, and the result is masked in
    // the upper byte of each half instead of being shifted back.
    unsigned alphaGreen = ((x >> 8) & 0xff00ffU) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ffU) + 0x800080U) & 0xff00ff00U;
    return alphaGreen | redBlue;
}

// A premultiplied pixel drawn over another, exactly as a painter draws a picture over a canvas.
QRgb SourceOver(QRgb below, QRgb above)
{
    // A fully opaque pixel above and an all-zero pixel above both skip the multiply.
    const unsigned alpha = qAlpha(above);
    if (alpha == 255)
        return above;
    if (above == 0)
        return below;
    // A premultiplied pixel above needs no scaling; only the pixel below is scaled by what shows
    // through, for example below × 127 / 255 under an alpha of 128.
    return above + ByteMul(below, 255 - alpha);
}

bool WantsEllipsis(unsigned format) { return format & (TextFormat::WordEllipsis | TextFormat::EndEllipsis); }

void DrawSingleLine(QPainter& painter, QString text, const QRect& rect, unsigned format)
{
    // Text drawn as one line: carriage returns are removed and each line feed becomes a space, so
    // the text never breaks.
    text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (WantsEllipsis(format))
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    // VCenter wins over Bottom; when neither is set, the text aligns to the top.
    Qt::Alignment vertical = Qt::AlignTop;
    if (format & TextFormat::VCenter)
        vertical = Qt::AlignVCenter;
    else if (format & TextFormat::Bottom)
        vertical = Qt::AlignBottom;
    painter.drawText(rect, int(HorizontalAlignment(format) | vertical) | Qt::TextSingleLine, text);
}

void DrawMultiLine(QPainter& painter, QString text, const QRect& rect, unsigned format)
{
    text.remove(QLatin1Char('\r'));
    // The alignment is always top, because vertical format bits apply only to single-line text.
    QTextOption option(HorizontalAlignment(format) | Qt::AlignTop);
    if (format & TextFormat::WordBreak) {
        // Edit-control breaking also splits a word that is wider than the line.
        option.setWrapMode((format & TextFormat::EditControl) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                              : QTextOption::WordWrap);
    } else {
        option.setWrapMode(QTextOption::NoWrap);
        // Without wrapping, each line is elided to the rect width on its own, so one long line
        // does not cut short the others.
        if (WantsEllipsis(format)) {
            QStringList lines = text.split(QLatin1Char('\n'));
            for (QString& line : lines)
                line = painter.fontMetrics().elidedText(line, Qt::ElideRight, rect.width());
            text = lines.join(QLatin1Char('\n'));
        }
    }
    painter.drawText(QRectF(rect), text, option);
}

} // namespace

// Goes through Resize, so a new canvas is filled black and its clip is the whole image.
QtCanvas::QtCanvas(Size size)
{
    Resize(size);
}

QtCanvas QtCanvas::Over(QImage& pixels, Size size)
{
    QtCanvas canvas;
    // The QImage is built on the given bits without copying, so drawing changes the caller's
    // pixels; the clip covers `size`, not the whole backing image.
    canvas.image_ = QImage(pixels.bits(), size.width, size.height, pixels.bytesPerLine(), pixels.format());
    canvas.clip_ = {0, 0, size.width, size.height};
    return canvas;
}

void QtCanvas::Resize(Size size)
{
    // Negative sizes are clamped to zero, which gives an empty image.
    const Size wanted{std::max(0, size.width), std::max(0, size.height)};
    // An unchanged size keeps the existing pixels; only a size change or a null image (from the
    // private default constructor) gets a new black one.
    if (image_.isNull() || this->GetSize() != wanted) {
        image_ = QImage(wanted.width, wanted.height, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::black);
    }
    // The clip is reset even when the size is unchanged, so a clip from an earlier paint never
    // carries over.
    clip_ = {0, 0, wanted.width, wanted.height};
}

void QtCanvas::SetClip(const Rect& clip)
{
    // The clip is cut to the image, so the loops that index scan lines through clip_ stay inside
    // it.
    clip_ = clip.Intersected({0, 0, image_.width(), image_.height()});
}

void QtCanvas::FillRect(const Rect& r, ColorRef color)
{
    const Rect area = r.Intersected(clip_);
    if (area.IsEmpty())
        return;
    // The colour's own alpha is dropped and the pixel is written with full alpha, so a fill always
    // covers what was there.
    const QRgb value = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(LineOf(image_, y) + area.left, area.Width(), value);
}

void QtCanvas::StretchInto(const QImage& source, bool opaque, const Rect& sourceRect, const Rect& destination)
{
    const int sw = sourceRect.Width();
    const int sh = sourceRect.Height();
    const int dw = destination.Width();
    const int dh = destination.Height();
    const Rect area = destination.Intersected(clip_);
    if (sw <= 0 || sh <= 0 || area.IsEmpty())
        return;
    // Source columns rise with the destination column, so the ones inside the picture are one run.
    columns_.clear();
    // first starts past the end and last before the start, so when no column is in range, first >=
    // last.
    int first = area.right;
    int last = area.left;
    for (int x = area.left; x < area.right; ++x) {
        // Maps the centre of destination pixel x to a source column as (2·offset + 1)·sw / (2·dw).
        // Doubling 2 columns onto 4 gives 1·2/8 = 0, 3·2/8 = 0, 5·2/8 = 1 and 7·2/8 = 1, so each
        // source column is used twice. The 64-bit products keep large sizes from overflowing.
        const int sx = sourceRect.left + int((2LL * (x - destination.left) + 1) * sw / (2LL * dw));
        columns_.push_back(sx);
        if (sx >= 0 && sx < source.width()) {
            first = std::min(first, x);
            last = x + 1;
        }
    }
    // No destination column reads inside the source, so there is nothing to draw.
    if (first >= last)
        return;
    const int* column = columns_.data() + (first - area.left);
    const int count = last - first;
    // Equal widths map each destination column to the next source column: a plain copy of the run.
    const bool straight = sw == dw;
    int previousRow = -1;
    const QRgb* previousOut = nullptr;
    for (int y = area.top; y < area.bottom; ++y) {
        const int sy = sourceRect.top + int((2LL * (y - destination.top) + 1) * sh / (2LL * dh));
        // Rows that fall outside the source are skipped and leave the canvas unchanged there.
        if (sy < 0 || sy >= source.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        QRgb* out = LineOf(image_, y) + first;
        // previousRow records only rows actually drawn, and sy never falls as y rises, so an equal
        // sy means the row just written can be copied.
        if (opaque && sy == previousRow) {
            // An enlarged opaque row repeats the one above it.
            std::copy_n(previousOut, count, out);
        } else if (opaque && straight) {
            std::copy_n(in + column[0], count, out);
        } else if (opaque) {
            for (int i = 0; i < count; ++i)
                out[i] = in[column[i]];
        } else {
            for (int i = 0; i < count; ++i)
                out[i] = SourceOver(out[i], in[column[i]]);
        }
        previousRow = sy;
        previousOut = out;
    }
}

void QtCanvas::DrawImage(const Image& image, const Rect& destination, const Rect& source)
{
    // Images of another Image implementation, null images and empty destinations draw nothing.
    const auto* qtImage = dynamic_cast<const QtImage*>(&image);
    if (!qtImage || qtImage->IsNull() || destination.IsEmpty())
        return;
    StretchInto(qtImage->GetImage(), qtImage->Opaque(), source, destination);
}

void QtCanvas::DrawCanvas(const Canvas& source, const Rect& destination, const Rect& sourceRect)
{
    const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
    if (!qtSource || destination.IsEmpty())
        return;
    // Canvases are opaque, so drawing over is a copy; parts outside the source stay untouched.
    StretchInto(qtSource->image_, true, sourceRect, destination);
}

void QtCanvas::DrawText(const std::u16string& text, const Rect& r, const FontSpec& font, ColorRef color,
                        unsigned format)
{
    if (text.empty())
        return;
    // NoClip lets text spill outside r, but it still stops at the canvas clip.
    const Rect visible = (format & TextFormat::NoClip) ? clip_ : r.Intersected(clip_);
    if (visible.IsEmpty())
        return;
    // The painter lives only for this call, so its drawing is finished before the function
    // returns.
    QPainter painter(&image_);
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(color));
    const QRect rect = ToQRect(r);
    painter.setClipRect(ToQRect(visible));
    const QString string = QString::fromStdU16String(text);
    if (format & TextFormat::SingleLine)
        DrawSingleLine(painter, string, rect, format);
    else
        DrawMultiLine(painter, string, rect, format);
}

Size QtCanvas::MeasureText(const std::u16string& text, const FontSpec& font) const
{
    // Whole pixels: a text fits a box exactly when its fractional width does.
    const QFontMetricsF metrics(ToQFont(font));
    // Sizes are rounded up: a width of 10.2 reports 11.
    return {int(std::ceil(metrics.horizontalAdvance(QString::fromStdU16String(text)))),
            int(std::ceil(metrics.height()))};
}

ColorRef QtCanvas::Pixel(Point p) const
{
    // Points outside the image read as 0.
    return image_.valid(p.x, p.y) ? ToColorRef(image_.pixel(p.x, p.y)) : 0;
}

std::unique_ptr<Image> QtCanvas::ToImage() const
{
    // The image is a deep copy, so later drawing on the canvas does not change the returned image.
    return std::make_unique<QtImage>(image_.copy());
}

} // namespace tarvik
