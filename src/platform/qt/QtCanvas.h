#pragma once

#include "platform/Canvas.h"

#include <QImage>

namespace tarvik {

// A canvas on a Qt raster image. A new canvas is opaque black, as a fresh memory bitmap is.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(Size size);
    Size size() const override { return {image_.width(), image_.height()}; }
    void fillRect(const Rect& r, ColorRef color) override;
    void drawImage(const Image& image, const Rect& destination, const Rect& source) override;
    void drawCanvas(const Canvas& source, const Rect& destination, const Rect& sourceRect) override;
    void drawText(const std::u16string& text, const Rect& r, const FontSpec& font, ColorRef color,
                  unsigned format) override;
    Size measureText(const std::u16string& text, const FontSpec& font) const override;
    ColorRef pixel(Point p) const override;
    std::unique_ptr<Image> toImage() const override;

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// The source rectangle stretched to the destination size with nearest-neighbour sampling taken at
// pixel centres (a destination pixel takes the source pixel under its centre).
QImage stretchNearest(const QImage& source, const Rect& sourceRect, Size destination);

} // namespace tarvik
