/*
 * Holds pictures either as a decoded image or as a size plus a decoder kept in a shared Pixels
 * block. GetPixels runs the decoder on first use, and Take converts the result to premultiplied
 * ARGB32 and records whether every pixel is fully opaque. Because copies share the block, one
 * decode serves them all.
 */
#include "platform/qt/QtImage.h"

#include <QColor>

#include <algorithm>
#include <utility>

namespace tarvik {

namespace {

// An image without an alpha channel counts as opaque without a scan. Otherwise each row is read as
// QRgb words, which holds because Take has already converted to a 32-bit format, and the scan
// stops at the first pixel whose alpha is below 255.
bool AllOpaque(const QImage& image)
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
    : size_(image.size())
{
    if (image.isNull())
        return;
    pixels_ = std::make_shared<Pixels>();
    pixels_->Take(std::move(image));
}

// A size with no area becomes (0,0) and no Pixels block is made, so the decoder is dropped and
// IsNull holds.
QtImage::QtImage(QSize size, std::function<QImage()> decode)
    : size_(size.isEmpty() ? QSize(0, 0) : size)
{
    if (size_.isEmpty())
        return;
    pixels_ = std::make_shared<Pixels>();
    pixels_->decode = std::move(decode);
}

void QtImage::Pixels::Take(QImage decodedImage)
{
    image = std::move(decodedImage);
    if (image.isNull())
        return;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    opaque = AllOpaque(image);
}

const QtImage::Pixels& QtImage::GetPixels() const
{
    static const Pixels kNone;
    if (!pixels_)
        return kNone;
    if (pixels_->decode) {
        // std::exchange clears decode before calling it, so Decoded turns true and no later call
        // decodes again, even when this decode gave a null image.
        QImage decodedImage = std::exchange(pixels_->decode, nullptr)();
        // If a header says 32x32 but the decoder gives 16x16, the image is null: Width and Height
        // still report the laid-out 32x32, and nothing is drawn.
        pixels_->Take(decodedImage.size() == size_ ? std::move(decodedImage) : QImage());
    }
    return *pixels_;
}

ColorRef QtImage::Pixel(Point p) const
{
    const QImage& image = this->GetImage();
    // Points outside the image, and any point of a null image, give 0.
    if (!image.valid(p.x, p.y))
        return 0;
    return ToColorRef(image.pixel(p.x, p.y));
}

ColorRef ToColorRef(QRgb rgb)
{
    // The alpha channel is dropped; only the colour channels reach the ColorRef.
    return tarvik::Rgb(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

QColor ToQColor(ColorRef color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace tarvik
