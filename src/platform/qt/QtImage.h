#pragma once

#include "platform/Canvas.h"

#include <QImage>

namespace tarvik {

// A picture held as a Qt raster image (ARGB32 premultiplied, the format the painter draws fastest).
class QtImage final : public Image {
public:
    explicit QtImage(QImage image = {});
    bool isNull() const override { return image_.isNull(); }
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    ColorRef pixel(Point p) const override;
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

ColorRef toColorRef(QRgb rgb);
QColor toQColor(ColorRef color);

} // namespace tarvik
