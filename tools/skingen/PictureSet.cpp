#include "PictureSet.h"

#include <utility>

namespace tarvik::skingen {

void PictureSet::add(const QString& stem, PictureKind kind, QImage image)
{
    const QString extension = kind == PictureKind::Bitmap ? QStringLiteral(".bmp") : QStringLiteral(".png");
    pictures_.push_back({stem + extension, kind, std::move(image)});
}

} // namespace tarvik::skingen
