/*
 * Tests the pixel picture format. EncodePixelPicture writes a fixed header followed by
 * premultiplied ARGB32 pixels, four bytes each. PixelPictureView turns such bytes back into a
 * QImage, using them in place when the pixels start on a word boundary and copying them otherwise.
 * Bytes that are not exactly one whole picture give a null image.
 */
#include "platform/qt/QtPixelPicture.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tarvik {
namespace {

QImage Sample()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    // One half-transparent pixel, so premultiplying changes its colour channels and the round trip
    // has something to check.
    image.setPixel(2, 1, qRgba(200, 100, 50, 128));
    return image;
}

TEST(QtPixelPicture, APictureComesBackPremultipliedPixelForPixel)
{
    const QByteArray bytes = EncodePixelPicture(Sample());
    // 3 × 2 pixels at 4 bytes each follow the header: 24 bytes of pixels.
    EXPECT_EQ(bytes.size(), kPixelPictureHeaderBytes + 3 * 2 * 4);
    const QImage view = PixelPictureView(bytes);
    ASSERT_EQ(view.size(), QSize(3, 2));
    EXPECT_EQ(view.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(view, Sample().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(QtPixelPicture, ItsPixelsAreUsedWhereTheyLieOrCopiedWhenOffTheWordBoundary)
{
    const QByteArray bytes = EncodePixelPicture(Sample());
    // Four words of room, so both an aligned and a misaligned start fit.
    std::vector<std::uint32_t> room(std::size_t(bytes.size()) / 4 + 2);
    // The vector of 32-bit words gives a start on a word boundary.
    auto* aligned = reinterpret_cast<char*>(room.data());
    std::memcpy(aligned, bytes.data(), std::size_t(bytes.size()));
    const QImage inPlace = PixelPictureView(QByteArrayView(aligned, bytes.size()));
    // Aligned bytes are viewed without copying: the image's pixels begin right after the header
    // inside this buffer.
    EXPECT_EQ(inPlace.constBits(), reinterpret_cast<const uchar*>(aligned) + kPixelPictureHeaderBytes);

    char* misaligned = aligned + 1;
    // memmove, since the destination overlaps the earlier copy one byte later.
    std::memmove(misaligned, bytes.data(), std::size_t(bytes.size()));
    const QImage copied = PixelPictureView(QByteArrayView(misaligned, bytes.size()));
    // One byte off the word boundary, the view holds its own copy of the pixels.
    EXPECT_NE(copied.constBits(), reinterpret_cast<const uchar*>(misaligned) + kPixelPictureHeaderBytes);
    EXPECT_EQ(copied, Sample().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(QtPixelPicture, BytesThatAreNoWholePictureGiveNone)
{
    const QByteArray good = EncodePixelPicture(Sample());
    QByteArray otherMark = good;
    // Only the first byte of the header is changed.
    otherMark[0] = 'X';
    QByteArray otherOrder = good;
    // Swapping bytes 4 and 7 reverses that four-byte header field, as bytes written in the other
    // byte order would.
    std::swap(otherOrder[4], otherOrder[7]);
    QByteArray hugeWidth = good;
    const std::uint32_t huge = 1U << 20;
    // The four bytes at offset 8 are set to 2^20 in the machine's byte order, which the case
    // treats as the width; the pixel bytes cannot match a picture that wide.
    std::memcpy(hugeWidth.data() + 8, &huge, sizeof huge);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", good.left(kPixelPictureHeaderBytes)},
        {"a pixel short", good.chopped(4)},
        {"a byte too many", good + 'x'},
        {"another mark", otherMark},
        {"the other byte order", otherOrder},
        {"a width beyond any picture", hugeWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(PixelPictureView(c.bytes).isNull());
    }
}

} // namespace
} // namespace tarvik
