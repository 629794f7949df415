#pragma once

#include "platform/Canvas.h"

#include <QImage>

#include <vector>

namespace tarvik {

// A canvas on a Qt raster image. A new canvas is opaque black, as a fresh memory bitmap is.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(Size size);
    // A canvas on pixels kept elsewhere (a window's backing store): drawing changes them in place.
    // The image must be 32-bit RGB or premultiplied ARGB, at least `size` large, and outlive the
    // canvas.
    static QtCanvas Over(QImage& pixels, Size size);
    Size GetSize() const override { return {image_.width(), image_.height()}; }
    void FillRect(const Rect& r, ColorRef color) override;
    void DrawImage(const Image& image, const Rect& destination, const Rect& source) override;
    void DrawCanvas(const Canvas& source, const Rect& destination, const Rect& sourceRect) override;
    void DrawText(const std::u16string& text, const Rect& r, const FontSpec& font, ColorRef color,
                  unsigned format) override;
    Size MeasureText(const std::u16string& text, const FontSpec& font) const override;
    ColorRef Pixel(Point p) const override;
    std::unique_ptr<Image> ToImage() const override;

    // Limits every drawing call to the rectangle (the part of a window being repainted): pixels
    // outside it keep what they hold. A new canvas draws everywhere.
    void SetClip(const Rect& clip);
    // Gives the canvas another size (opaque black again) when it differs; the clip becomes the
    // whole canvas.
    void Resize(Size size);

    const QImage& GetImage() const { return image_; }

private:
    QtCanvas() = default;
    // Draws the source rectangle of `source` stretched to the destination, nearest neighbour at
    // pixel centres, straight into the canvas. An opaque source is copied; otherwise its
    // premultiplied pixels are blended over what is there.
    void StretchInto(const QImage& source, bool opaque, const Rect& sourceRect, const Rect& destination);

    QImage image_;
    Rect clip_;
    // The source column of each destination column being drawn; kept to spare an allocation per
    // call.
    std::vector<int> columns_;
};

} // namespace tarvik
