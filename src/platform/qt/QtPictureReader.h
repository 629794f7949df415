#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tarvik {

// Pictures read by the format their name gives (see QtPixelPicture.h for ".pixels"). Left to guess, Qt loads every image plug-in
// installed and asks each whether it knows the bytes: several libraries more at start, for
// pictures that are all PNG or BMP. A picture whose bytes are of another format than its name
// says is still read, by guessing.

// The size the picture's header gives, without decoding it; invalid when it cannot be read.
[[nodiscard]] QSize PictureSize(const QString& path);
// The decoded picture; null when it cannot be read.
[[nodiscard]] QImage ReadPicture(const QString& path);

} // namespace tarvik
