#include "PictureWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace tarvik::skingen {

namespace {

bool writeOne(const Picture& picture, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // Frame pictures are painted opaque, so dropping the alpha channel loses nothing.
    const QImage stored = picture.kind == PictureKind::Bitmap
                              ? picture.image.convertToFormat(QImage::Format_RGB888)
                              : picture.image.convertToFormat(QImage::Format_ARGB32);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const char* format = picture.kind == PictureKind::Bitmap ? "BMP" : "PNG";
    return stored.save(&file, format) && file.commit();
}

} // namespace

bool writePictures(const PictureSet& set, const QString& folder)
{
    for (const Picture& picture : set.pictures()) {
        const QString path = QDir(folder).filePath(picture.path);
        if (!writeOne(picture, path)) {
            std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace tarvik::skingen
