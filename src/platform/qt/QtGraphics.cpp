#include "platform/qt/QtGraphics.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImage.h"

#include <QFile>
#include <QPainter>
#include <QString>

namespace tarvik {

namespace {

QString toQString(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

QImage onBlack(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

} // namespace

std::unique_ptr<Canvas> QtGraphics::createCanvas(Size size) { return std::make_unique<QtCanvas>(size); }

std::unique_ptr<Image> QtGraphics::loadImageFile(const std::filesystem::path& path)
{
    return std::make_unique<QtImage>(QImage(toQString(path)));
}

std::unique_ptr<Image> QtGraphics::loadBitmapFile(const std::filesystem::path& path)
{
    return std::make_unique<QtImage>(onBlack(QImage(toQString(path))));
}

std::unique_ptr<Image> QtGraphics::loadBitmapResource(int id)
{
    return std::make_unique<QtImage>(QImage(QStringLiteral(":/bitmap/%1.bmp").arg(id)));
}

std::unique_ptr<Image> QtGraphics::loadPngResource(int id)
{
    return std::make_unique<QtImage>(QImage(QStringLiteral(":/png/%1.png").arg(id)));
}

} // namespace tarvik
