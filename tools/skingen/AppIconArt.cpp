/*
 * Builds the application icon as one SVG document from the mouse_shape paths and theme colours,
 * and renders every raster size from that document with QSvgRenderer. AppIconSvg draws a gradient
 * tile with an accent outline and a radial glow over it, then the mouse body, its seams clipped to
 * the body, the wheel and the emblem, inside one scaled and centred group. SymbolicIconSvg maps
 * the body, with seams and wheel slot subtracted, into a 16-unit square in a single colour.
 * AddAppIconPicture puts the render at kAppIcon's width into a PictureSet. WriteThemeIcons writes
 * a PNG for each entry of kThemeIconSizes first, then the scalable and symbolic SVGs, and stops at
 * the first failure.
 */
#include "AppIconArt.h"

#include "MouseShape.h"
#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"
#include "SvgWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QSvgRenderer>
#include <QTransform>

namespace tarvik::skingen {

namespace {

// The tile is inset by this on every side, so on a 256-unit canvas it is 240 units square.
constexpr qreal kTileInset = 8.0;
constexpr qreal kTileRadius = 52.0;
constexpr qreal kTileEdge = 8.0;
constexpr QRgb kTileTop = 0xFF222A36;
// The glow's alpha at its centre; it fades to zero at half the tile's width.
constexpr int kGlowAlpha = 90;
constexpr qreal kMouseScale = 0.58; // large enough to read at tray sizes (16 to 24 pixels)
constexpr QRgb kShellSide = 0xFF0D1015;
constexpr QRgb kShellMiddle = 0xFF3A4556;
constexpr qreal kBodyEdge = 16.0;
constexpr qreal kSeamWidth = 8.0;

constexpr qreal kSymbolicSize = 16.0;
constexpr qreal kSymbolicBodyHeight = 15.0; // half a unit free above and below
// In icon units; SymbolicIconSvg divides it by the scale so that the stroke is this wide after
// mapping.
constexpr qreal kSymbolicGap = 1.0; // the width of the cut-out seams, one pixel at 16 x 16
// The body's axis on the middle of a pixel column, so that the seam along it is one sharp column at
// 16 x 16 rather than two grey ones.
constexpr qreal kSymbolicAxis = 7.5;
constexpr QRgb kSymbolicColor = 0xFF2E3436; // the icon themes' usual ink; desktops recolour it

// The seams drawn as lines of `width`, as far as they lie on the body.
QPainterPath SeamsOnBody(qreal width)
{
    // The stroker turns the seam lines into filled outlines of the given width. Intersecting them
    // with the body trims any part of a stroke that runs past the body's edge.
    const QPainterPathStroker stroker(QPen(Qt::black, width));
    return stroker.createStroke(mouse_shape::Seams()).intersected(mouse_shape::Body());
}

// The SVG is scaled to fill the whole size-by-size image whatever its own units, so one document
// gives every raster size. It is painted premultiplied on a transparent ground and converted to
// plain ARGB32 only at the end.
QImage Render(const QByteArray& svg, int size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// True only when the folder exists or was made, the file opened with its old content truncated,
// and every byte was written.
bool WriteFile(const QString& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir + QLatin1Char('/') + name);
    return QDir().mkpath(dir) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

} // namespace

QByteArray AppIconSvg()
{
    const QSizeF size = geometry::kAppIcon;
    const QSizeF mouse = geometry::kMouse;
    SvgWriter svg(size.width(), size.height());

    const QRectF tile(kTileInset, kTileInset, size.width() - 2 * kTileInset, size.height() - 2 * kTileInset);
    svg.LinearGradient(QStringLiteral("ground"), tile.topLeft(), tile.bottomRight(),
                       {{0.0, QColor::fromRgba(kTileTop)}, {1.0, QColor::fromRgba(theme::kVoid)}});
    // Centred on the tile with a radius of half its width, so the accent glow reaches zero alpha
    // at the middle of each tile edge.
    svg.RadialGradient(QStringLiteral("glow"), tile.center(), tile.width() / 2,
                       {{0.0, QColor::fromRgba(WithAlpha(theme::kAccent, kGlowAlpha))},
                        {1.0, QColor::fromRgba(WithAlpha(theme::kAccent, 0))}});
    // Given in the mouse's own units because it fills the body inside the scaled group: dark at
    // both sides and lighter along the middle.
    svg.LinearGradient(QStringLiteral("shell"), QPointF(0, 0), QPointF(mouse.width(), 0),
                       {{0.0, QColor::fromRgba(kShellSide)},
                        {0.5, QColor::fromRgba(kShellMiddle)},
                        {1.0, QColor::fromRgba(kShellSide)}});

    svg.RoundedRect(tile, kTileRadius,
                    SvgPaint::Gradient(QStringLiteral("ground")).Outlined(theme::kAccent, kTileEdge));
    // Painted after the ground tile on the same rectangle, so the glow lies over the ground
    // gradient.
    svg.RoundedRect(tile, kTileRadius, SvgPaint::Gradient(QStringLiteral("glow")));

    // The mouse, centred on the tile.
    svg.BeginGroup(
        QPointF((size.width() - mouse.width() * kMouseScale) / 2, (size.height() - mouse.height() * kMouseScale) / 2),
        kMouseScale);
    // The body is drawn first; the seams, wheel and emblem that follow are painted over it in that
    // order.
    svg.Path(mouse_shape::Body(),
             SvgPaint::Gradient(QStringLiteral("shell")).Outlined(theme::kAccentBright, kBodyEdge));
    svg.Path(SeamsOnBody(kSeamWidth), SvgPaint::Solid(theme::kEdgeDark));
    svg.Path(mouse_shape::Wheel(), SvgPaint::Solid(theme::kAccent));
    svg.Path(mouse_shape::Emblem(), SvgPaint::Solid(theme::kAccentBright));
    svg.EndGroup();
    return svg.Finish();
}

QByteArray SymbolicIconSvg()
{
    const QSizeF mouse = geometry::kMouse;
    // Scales the mouse so that its height becomes 15 icon units.
    const qreal scale = kSymbolicBodyHeight / mouse.height();
    QTransform toIcon;
    // QTransform applies the scale before this translation, so the mouse's horizontal centre lands
    // on x = 7.5 and its top on y = (16 - 15) / 2 = 0.5.
    toIcon.translate(kSymbolicAxis - mouse.width() / 2 * scale, (kSymbolicSize - kSymbolicBodyHeight) / 2);
    toIcon.scale(scale, scale);

    // Built in mouse units before mapping: a stroke 1 / scale wide is one unit wide once mapped.
    // The wheel slot is joined to the seams so that both are cut out in one subtraction.
    const QPainterPath cut = SeamsOnBody(kSymbolicGap / scale).united(mouse_shape::WheelSlot());
    SvgWriter svg(kSymbolicSize, kSymbolicSize);
    svg.Path(toIcon.map(mouse_shape::Body().subtracted(cut)), SvgPaint::Solid(kSymbolicColor));
    return svg.Finish();
}

void AddAppIconPicture(PictureSet& set)
{
    // Rendered at kAppIcon's width, a square of that size.
    set.Add(QStringLiteral("icon/128"), PictureKind::Png, Render(AppIconSvg(), geometry::kAppIcon.width()));
}

bool WriteThemeIcons(const QString& folder, const QString& name)
{
    const QByteArray scalable = AppIconSvg();
    for (const int size : kThemeIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        // Each size gets its own folder. The first folder or PNG that fails returns false and
        // leaves the files already written in place.
        if (!QDir().mkpath(dir)
            || !Render(scalable, size).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG"))
            return false;
    }
    // Runs only after every PNG is written. The && skips the symbolic icon when the scalable one
    // fails.
    return WriteFile(folder + QStringLiteral("/scalable/apps"), name + QStringLiteral(".svg"), scalable)
        && WriteFile(folder + QStringLiteral("/symbolic/apps"), name + QStringLiteral("-symbolic.svg"), SymbolicIconSvg());
}

} // namespace tarvik::skingen
