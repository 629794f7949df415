#include "platform/qt/QtPictureReader.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarvik {

namespace {

// Reads the file as the format its name ends with, guessing nothing.
void ReadAsNamed(QImageReader& reader, const QString& path)
{
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QSize PictureSize(const QString& path)
{
    QImageReader named;
    ReadAsNamed(named, path);
    const QSize size = named.size();
    return size.isValid() ? size : QImageReader(path).size();
}

QImage ReadPicture(const QString& path)
{
    QImageReader named;
    ReadAsNamed(named, path);
    QImage image = named.read();
    return image.isNull() ? QImageReader(path).read() : image;
}

} // namespace tarvik
