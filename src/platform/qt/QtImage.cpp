#include "platform/qt/QtImage.h"

#include <QColor>

#include <algorithm>

namespace tarvik {

namespace {

bool allOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) == 255; }))
            return false;
    }
    return true;
}

} // namespace

QtImage::QtImage(QImage image)
    : image_(std::move(image))
{
    if (image_.isNull())
        return;
    image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    opaque_ = allOpaque(image_);
}

ColorRef QtImage::pixel(Point p) const
{
    if (!image_.valid(p.x, p.y))
        return 0;
    return toColorRef(image_.pixel(p.x, p.y));
}

ColorRef toColorRef(QRgb rgb)
{
    return tarvik::rgb(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

QColor toQColor(ColorRef color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

} // namespace tarvik
