/*
 * Maps each picture kind to a file extension and appends pictures to the set. A picture's path is
 * its stem plus the extension of its kind.
 */
#include "PictureSet.h"

#include "platform/qt/QtPixelPicture.h"

#include <utility>

namespace tarvik::skingen {

namespace {

QString ExtensionOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return QStringLiteral("bmp");
    case PictureKind::Pixels:
        return QString::fromLatin1(kPixelPictureSuffix);
    case PictureKind::Png:
        // Png falls through to the shared return below.
        break;
    }
    return QStringLiteral("png");
}

} // namespace

void PictureSet::Add(const QString& stem, PictureKind kind, QImage image)
{
    pictures_.push_back({stem + u'.' + ExtensionOf(kind), kind, std::move(image)});
}

} // namespace tarvik::skingen
