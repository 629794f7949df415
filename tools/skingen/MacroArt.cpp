#include "MacroArt.h"

#include "Glyphs.h"
#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QPainterPath>

namespace tarvik::skingen {

namespace {

using geometry::kListIcon;

// The list rows are grey (RGB 75, 75, 75) or accent blue when selected, so every icon carries a
// dark outline that separates it from both.
constexpr QRgb kFolder = 0xFFF2B33D;
constexpr QRgb kFolderLight = 0xFFFFD77A;
constexpr QRgb kFolderDark = 0xFFB07414;
constexpr QRgb kOutline = 0xFF101216;

QImage folder(bool open)
{
    SkinCanvas canvas(kListIcon);
    // Back plate with its tab.
    canvas.fill(QRect(1, 3, 6, 3), kOutline);
    canvas.fill(QRect(2, 4, 4, 2), kFolderDark);
    canvas.fill(QRect(1, 5, 14, 10), kOutline);
    canvas.fill(QRect(2, 6, 12, 8), kFolderDark);
    if (open) {
        // The front flap leans forward, showing the inside.
        canvas.fill(QRect(3, 6, 10, 2), 0xFFF4EBD8);
        for (int row = 0; row < 7; ++row) {
            canvas.Hline(3 - row / 3, 15 - row / 2 - 1, 8 + row, row == 0 ? kOutline : kFolder);
            canvas.pixel(3 - row / 3 - 1, 8 + row, kOutline);
            canvas.pixel(15 - row / 2, 8 + row, kOutline);
        }
        canvas.Hline(4, 13, 9, kFolderLight);
        canvas.Hline(0, 14, 15, kOutline);
    } else {
        canvas.fill(QRect(2, 7, 12, 7), kFolder);
        canvas.Hline(2, 13, 7, kFolderLight);
        canvas.Hline(1, 14, 15, kOutline);
    }
    return canvas.image();
}

// An arrow, pointing down for a key press and up for a release.
QImage KeyArrow(bool down)
{
    SkinCanvas canvas(kListIcon);
    const QRgb color = down ? theme::kGood : theme::kWarning;
    QPainterPath arrow;
    if (down) {
        arrow.addPolygon(QPolygonF({{5.5, 1.5}, {10.5, 1.5}, {10.5, 7.5}, {14.5, 7.5}, {8, 14.5}, {1.5, 7.5}, {5.5, 7.5}}));
    } else {
        arrow.addPolygon(QPolygonF({{5.5, 14.5}, {10.5, 14.5}, {10.5, 8.5}, {14.5, 8.5}, {8, 1.5}, {1.5, 8.5}, {5.5, 8.5}}));
    }
    arrow.closeSubpath();
    canvas.strokePath(arrow, kOutline, 2.0);
    canvas.fillPath(arrow, color);
    return canvas.image();
}

QImage DelayClock()
{
    SkinCanvas canvas(kListIcon);
    const QPointF centre(8, 8);
    canvas.Disc(centre, 7.5, kOutline);
    canvas.Disc(centre, 6.3, theme::kGlyphLight);
    canvas.Disc(centre, 5.0, 0xFFF4F6F9);
    canvas.fill(QRect(7, 4, 2, 5), kOutline);
    canvas.fill(QRect(8, 7, 3, 2), kOutline);
    canvas.pixel(8, 2, theme::kAccentDeep);
    canvas.pixel(8, 13, theme::kAccentDeep);
    canvas.pixel(2, 8, theme::kAccentDeep);
    canvas.pixel(13, 8, theme::kAccentDeep);
    return canvas.image();
}

// The record toggle: a plate with a record lamp on the left; recording lights it up.
QImage RecordButton(bool recording)
{
    const QSize size = geometry::kRecordButton;
    SkinCanvas canvas(size);
    const QRect area = canvas.rect();
    if (recording) {
        canvas.ChamferFill(area, 3, theme::kDanger, theme::kDanger);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), 2, theme::kDangerDeep, mix(theme::kDangerDeep, 0xFF000000, 0.4));
    } else {
        canvas.ChamferFill(area, 3, theme::kEdge, theme::kEdge);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), 2, theme::kRaisedLight, theme::kRaised);
    }
    const QPointF lamp(10.5, size.height() / 2.0);
    if (recording) {
        canvas.Disc(lamp, 6.0, WithAlpha(theme::kDanger, 110));
    }
    canvas.Disc(lamp, 4.5, theme::kEdgeDark);
    canvas.Disc(lamp, 3.5, recording ? 0xFFFF6B6B : theme::kDangerDeep);
    if (recording) {
        canvas.Disc(QPointF(lamp.x() - 1, lamp.y() - 1), 1.2, 0xFFFFD0D0);
    }
    return canvas.image();
}

} // namespace

void AddMacroPictures(PictureSet& set)
{
    set.add(QStringLiteral("foldr_open"), PictureKind::Png, folder(true));
    set.add(QStringLiteral("foldr_close"), PictureKind::Png, folder(false));
    set.add(QStringLiteral("macro_down"), PictureKind::Png, KeyArrow(true));
    set.add(QStringLiteral("macro_up"), PictureKind::Png, KeyArrow(false));
    set.add(QStringLiteral("macro_time"), PictureKind::Png, DelayClock());
    set.add(QStringLiteral("macro_record_nr"), PictureKind::Png, RecordButton(false));
    set.add(QStringLiteral("macro_record_dn"), PictureKind::Png, RecordButton(true));
}

} // namespace tarvik::skingen
