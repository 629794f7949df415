#include "platform/qt/QtPictureReader.h"

#include "platform/qt/QtPixelPicture.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

namespace tarvik {

namespace {

bool IsPixelPicture(const QString& path) { return QFileInfo(path).suffix() == QLatin1String(kPixelPictureSuffix); }

// One compiled in uncompressed is drawn from the program's own pages; any other is read and kept.
QImage ReadPixelPicture(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return PixelPictureView(QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return PixelPictureView(file.readAll()).copy();
}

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
    if (IsPixelPicture(path))
        return ReadPixelPicture(path).size();
    QImageReader named;
    ReadAsNamed(named, path);
    const QSize size = named.size();
    return size.isValid() ? size : QImageReader(path).size();
}

QImage ReadPicture(const QString& path)
{
    if (IsPixelPicture(path))
        return ReadPixelPicture(path);
    QImageReader named;
    ReadAsNamed(named, path);
    QImage image = named.read();
    return image.isNull() ? QImageReader(path).read() : image;
}

} // namespace tarvik
