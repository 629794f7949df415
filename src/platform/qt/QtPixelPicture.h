#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace tarvik {

// A picture stored in the form the painter draws: a 16-byte header (a mark, the byte order, the
// width and the height, as 32-bit words of the machine) and then the rows of 32-bit premultiplied
// ARGB pixels, one after the other. Compiled into the program uncompressed, such a picture is
// drawn from the program's own pages: no decompression, no decoding, no copy, at start or later.
inline constexpr char kPixelPictureSuffix[] = "pixels";
inline constexpr int kPixelPictureHeaderBytes = 16;

[[nodiscard]] QByteArray EncodePixelPicture(const QImage& image);
// A picture over `bytes`, which must outlive it and every copy of it that shares its pixels; the
// pixels are copied only when they do not sit on a 32-bit boundary. Null when the bytes are not a
// whole picture of this form, or were written on a machine of the other byte order.
[[nodiscard]] QImage PixelPictureView(QByteArrayView bytes);

} // namespace tarvik
