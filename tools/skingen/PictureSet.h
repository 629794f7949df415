#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace tarvik::skingen {

// How a picture is stored: the skins' frame pictures as 24-bit Windows bitmaps, the compiled-in
// window pictures in the form the painter draws (drawn in place, never decoded), everything else
// as PNG with alpha.
enum class PictureKind { Bitmap, Pixels, Png };

struct Picture {
    QString path; // relative to the output folder, '/' separated, with extension
    PictureKind kind;
    QImage image;
};

// The pictures of one output folder, in the order they were added.
class PictureSet {
public:
    // Adds a picture; its extension follows from the kind.
    void Add(const QString& stem, PictureKind kind, QImage image);

    [[nodiscard]] const std::vector<Picture>& Pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

} // namespace tarvik::skingen
