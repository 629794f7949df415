#include "platform/qt/QtImage.h"

#include <QColor>

namespace tarvik {

QtImage::QtImage(QImage image)
    : image_(image.isNull() ? QImage{} : image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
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
