#include "platform/qt/QtResourceIcon.h"

#include "platform/qt/QtPictureReader.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace tarvik {

namespace {

// The small and the big icon, and larger ones for screens and docks that show more. The picture
// itself may be too large to hand to the desktop in one piece.
constexpr std::array kIconSizes{16, 32, 64, 128};

} // namespace

QIcon ResourceIcon(int iconResource)
{
    const QPixmap picture = QPixmap::fromImage(ReadPicture(QStringLiteral(":/icon/%1.png").arg(iconResource)));
    QIcon icon;
    if (picture.isNull())
        return icon;
    for (const int size : kIconSizes)
        icon.addPixmap(picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

} // namespace tarvik
