#pragma once

#include "platform/Canvas.h"

#include <QImage>

namespace tarvik {

// A picture held as a Qt raster image (ARGB32 premultiplied, the format the painter draws fastest).
// Copies share the pixels.
class QtImage final : public Image {
public:
    // Converts in place where the picture's own pixels allow it.
    explicit QtImage(QImage image = {});
    bool isNull() const override { return image_.isNull(); }
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    ColorRef pixel(Point p) const override;
    const QImage& image() const { return image_; }
    // Drawing an opaque picture is a copy.
    bool opaque() const override { return opaque_; }

private:
    QImage image_;
    bool opaque_ = true;
};

ColorRef toColorRef(QRgb rgb);
QColor toQColor(ColorRef color);

} // namespace tarvik
