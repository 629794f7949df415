/*
 * Writes a PictureSet to disk, one file per picture under a folder. WritePictures goes in the
 * set's order and stops at the first failure. Files written before it stay on disk, and later ones
 * are not attempted. WriteOne creates the parent folder, then encodes the picture according to its
 * kind.
 */
#include "PictureWriter.h"

#include "platform/qt/QtPixelPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace tarvik::skingen {

namespace {

bool WriteOne(const Picture& picture, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed
    // picture therefore leaves any earlier file at that path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    switch (picture.kind) {
    case PictureKind::Bitmap:
        // Frame pictures are painted opaque, so dropping the alpha channel loses nothing.
        return picture.image.convertToFormat(QImage::Format_RGB888).save(&file, "BMP") && file.commit();
    case PictureKind::Pixels: {
        const QByteArray bytes = EncodePixelPicture(picture.image);
        // A short write counts as a failure, and && skips the commit.
        return file.write(bytes) == bytes.size() && file.commit();
    }
    case PictureKind::Png:
        break;
    }
    return picture.image.convertToFormat(QImage::Format_ARGB32).save(&file, "PNG") && file.commit();
}

} // namespace

bool WritePictures(const PictureSet& set, const QString& folder)
{
    for (const Picture& picture : set.Pictures()) {
        const QString path = QDir(folder).filePath(picture.path);
        if (!WriteOne(picture, path)) {
            // Names the full path of the file that failed before stopping.
            std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace tarvik::skingen
