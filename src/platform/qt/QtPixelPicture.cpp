/*
 * Writes and reads the pixel-picture form. Encoding converts the image to premultiplied ARGB32 and
 * appends a header and then the rows with no padding. Reading checks the header and the exact
 * length, then wraps the bytes without a copy when they are 32-bit aligned, and copies them row by
 * row otherwise.
 */
#include "platform/qt/QtPixelPicture.h"

#include <cstdint>
#include <cstring>

namespace tarvik {

namespace {

// Four 4-byte fields with no padding between them, hence the 16 bytes the static_assert checks.
struct Header {
    char mark[4];
    std::uint32_t byteOrder;
    std::uint32_t width;
    std::uint32_t height;
};
static_assert(sizeof(Header) == kPixelPictureHeaderBytes);

constexpr char kMark[4] = {'T', 'V', 'P', 'X'};
// Stored in the writer's byte order, so a machine of the other order reads a reversed word here
// and rejects the picture.
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr qsizetype kPixelBytes = 4;
// Larger is no picture of ours, and the arithmetic below stays far from overflow.
constexpr std::uint32_t kMaxSide = 1U << 15;

} // namespace

QByteArray EncodePixelPicture(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Header header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.byteOrder = kByteOrder;
    header.width = std::uint32_t(pixels.width());
    header.height = std::uint32_t(pixels.height());
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // Each scan line is appended on its own, so a stored row is exactly width × 4 bytes.
    const qsizetype rowBytes = pixels.width() * kPixelBytes;
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    return bytes;
}

QImage PixelPictureView(QByteArrayView bytes)
{
    Header header{};
    // Bytes too short to hold a header give a null image.
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    // kMaxSide is 32768, which bounds rowBytes at 131072 and the pixel data at 2^32 bytes, within
    // qsizetype.
    if (std::memcmp(header.mark, kMark, sizeof kMark) != 0 || header.byteOrder != kByteOrder || header.width == 0
        || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide)
        return {};
    const int width = int(header.width);
    const int height = int(header.height);
    const qsizetype rowBytes = width * kPixelBytes;
    // The length must match exactly: a 10x2 picture is 16 + 40 × 2 = 96 bytes, no more and no
    // less.
    if (bytes.size() != qsizetype(sizeof header) + rowBytes * height)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data()) + sizeof header;
    // This constructor borrows the bytes, so the image reads the caller's memory directly.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0)
        return QImage(pixels, width, height, rowBytes, QImage::Format_ARGB32_Premultiplied);
    // Unaligned bytes are copied row by row into an image of their own.
    QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        std::memcpy(copy.scanLine(y), pixels + y * rowBytes, std::size_t(rowBytes));
    return copy;
}

} // namespace tarvik
