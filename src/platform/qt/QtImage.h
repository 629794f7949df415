#pragma once

#include "platform/Canvas.h"

#include <QImage>

#include <functional>
#include <memory>

namespace tarvik {

// A picture held as a Qt raster image (ARGB32 premultiplied, the format the painter draws fastest).
// Copies share the pixels. A picture may be given by its size and the way to decode it: it is
// decoded when it is first drawn or looked into, once for all its copies. Controls are laid out
// from sizes alone, so the looks they may never show (pressed, disabled, a page not opened) cost
// neither the time to decode them nor the memory.
class QtImage final : public Image {
public:
    // Converts in place where the picture's own pixels allow it.
    explicit QtImage(QImage image = {});
    // A picture of `size` whose pixels `decode` gives on first use; a decode that fails, or gives
    // another size, leaves a picture that draws nothing.
    QtImage(QSize size, std::function<QImage()> decode);

    bool IsNull() const override { return size_.isEmpty(); }
    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }
    ColorRef Pixel(Point p) const override;
    const QImage& GetImage() const { return GetPixels().image; }
    // Drawing an opaque picture is a copy.
    bool Opaque() const override { return GetPixels().opaque; }
    // The pixels are decoded already (or there are none to decode).
    bool Decoded() const { return !pixels_ || !pixels_->decode; }

private:
    struct Pixels {
        std::function<QImage()> decode; // empty once decoded
        QImage image;
        bool opaque = true;
        void Take(QImage decodedImage);
    };
    const Pixels& GetPixels() const;

    QSize size_;
    std::shared_ptr<Pixels> pixels_;
};

ColorRef ToColorRef(QRgb rgb);
QColor ToQColor(ColorRef color);

} // namespace tarvik
