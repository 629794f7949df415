#include "AppIconArt.h"

#include "MouseShape.h"
#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace tarvik::skingen {

namespace {

constexpr qreal kTileInset = 8.0;
constexpr qreal kTileRadius = 52.0;
constexpr qreal kMouseScale = 0.58; // large enough to read at tray sizes (16 to 24 pixels)

QImage appIcon()
{
    const QSize size = geometry::kAppIcon;
    SkinCanvas canvas(size);
    QPainter painter(&canvas.image());
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF tile(kTileInset, kTileInset, size.width() - 2 * kTileInset, size.height() - 2 * kTileInset);
    QLinearGradient ground(tile.topLeft(), tile.bottomRight());
    ground.setColorAt(0.0, QColor::fromRgba(0xFF222A36));
    ground.setColorAt(1.0, QColor::fromRgba(theme::kVoid));
    painter.setPen(QPen(QColor::fromRgba(theme::kAccent), 8.0));
    painter.setBrush(ground);
    painter.drawRoundedRect(tile, kTileRadius, kTileRadius);

    QRadialGradient glow(tile.center(), tile.width() / 2);
    glow.setColorAt(0.0, QColor::fromRgba(withAlpha(theme::kAccent, 90)));
    glow.setColorAt(1.0, QColor::fromRgba(withAlpha(theme::kAccent, 0)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(tile, kTileRadius, kTileRadius);

    // The mouse, centred on the tile.
    const QSizeF mouse(geometry::kMouse.width() * kMouseScale, geometry::kMouse.height() * kMouseScale);
    painter.translate((size.width() - mouse.width()) / 2, (size.height() - mouse.height()) / 2);
    painter.scale(kMouseScale, kMouseScale);
    QLinearGradient shell(0, 0, geometry::kMouse.width(), 0);
    shell.setColorAt(0.0, QColor::fromRgba(0xFF0D1015));
    shell.setColorAt(0.5, QColor::fromRgba(0xFF3A4556));
    shell.setColorAt(1.0, QColor::fromRgba(0xFF0D1015));
    painter.setBrush(shell);
    painter.setPen(QPen(QColor::fromRgba(theme::kAccentBright), 16.0));
    painter.drawPath(mouse_shape::body());
    painter.setPen(QPen(QColor::fromRgba(theme::kEdgeDark), 8.0));
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.setClipPath(mouse_shape::body());
    painter.drawPath(mouse_shape::seams());
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(theme::kAccent));
    painter.drawPath(mouse_shape::wheel());
    painter.setBrush(QColor::fromRgba(theme::kAccentBright));
    painter.drawPath(mouse_shape::emblem());
    painter.end();
    return canvas.image();
}

} // namespace

void addAppIconPicture(PictureSet& set)
{
    set.add(QStringLiteral("icon/128"), PictureKind::Png, appIcon());
}

bool writeThemeIcons(const QString& folder, const QString& name)
{
    const QImage source = appIcon();
    for (const int size : kThemeIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QImage icon =
            size == source.width() ? source : source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!QDir().mkpath(dir) || !icon.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG"))
            return false;
    }
    return true;
}

} // namespace tarvik::skingen
