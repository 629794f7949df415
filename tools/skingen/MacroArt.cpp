/*
 * Draws the macro manager's list icons (folders, key press and release arrows, a delay clock) and
 * the record toggle. The list icons share the kListIcon canvas and use fixed pixel coordinates up
 * to 15, each with the kOutline edge. The helpers share only the colour constants at the top and
 * do not depend on one another. AddMacroPictures is the entry point and registers each picture as
 * PNG under its skin file name.
 */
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
// The near-black outline every list icon uses.
constexpr QRgb kOutline = 0xFF101216;

QImage Folder(bool open)
{
    SkinCanvas canvas(kListIcon);
    // Back plate with its tab.
    canvas.Fill(QRect(1, 3, 6, 3), kOutline);
    canvas.Fill(QRect(2, 4, 4, 2), kFolderDark);
    // An outline rectangle with a fill one pixel smaller inside it; the tab above uses the same
    // pattern.
    canvas.Fill(QRect(1, 5, 14, 10), kOutline);
    canvas.Fill(QRect(2, 6, 12, 8), kFolderDark);
    if (open) {
        // The front flap leans forward, showing the inside.
        canvas.Fill(QRect(3, 6, 10, 2), 0xFFF4EBD8);
        // The flap has seven rows, each running from 3-row/3 to 14-row/2. Both ends move left as
        // the rows descend, so the flap leans. The first row is outline, and the pixel just beyond
        // each end is outline too.
        for (int row = 0; row < 7; ++row) {
            canvas.Hline(3 - row / 3, 15 - row / 2 - 1, 8 + row, row == 0 ? kOutline : kFolder);
            canvas.Pixel(3 - row / 3 - 1, 8 + row, kOutline);
            canvas.Pixel(15 - row / 2, 8 + row, kOutline);
        }
        canvas.Hline(4, 13, 9, kFolderLight);
        // For the open folder the bottom outline starts at x=0, one column further left than the
        // closed one, because the flap reaches x=1.
        canvas.Hline(0, 14, 15, kOutline);
    } else {
        canvas.Fill(QRect(2, 7, 12, 7), kFolder);
        canvas.Hline(2, 13, 7, kFolderLight);
        canvas.Hline(1, 14, 15, kOutline);
    }
    return canvas.GetImage();
}

// An arrow, pointing down for a key press and up for a release.
QImage KeyArrow(bool down)
{
    SkinCanvas canvas(kListIcon);
    const QRgb color = down ? theme::kGood : theme::kWarning;
    QPainterPath arrow;
    if (down) {
        // The points sit on half-pixel coordinates. The stem spans 5.5..10.5, and the head spans
        // 1.5..14.5 with its tip at (8,14.5).
        arrow.addPolygon(QPolygonF({{5.5, 1.5}, {10.5, 1.5}, {10.5, 7.5}, {14.5, 7.5}, {8, 14.5}, {1.5, 7.5}, {5.5, 7.5}}));
    } else {
        arrow.addPolygon(QPolygonF({{5.5, 14.5}, {10.5, 14.5}, {10.5, 8.5}, {14.5, 8.5}, {8, 1.5}, {1.5, 8.5}, {5.5, 8.5}}));
    }
    arrow.closeSubpath();
    // The 2-pixel stroke goes down before the fill, so the fill covers its inner half and leaves
    // about one pixel of outline outside the shape.
    canvas.StrokePath(arrow, kOutline, 2.0);
    canvas.FillPath(arrow, color);
    return canvas.GetImage();
}

QImage DelayClock()
{
    SkinCanvas canvas(kListIcon);
    const QPointF centre(8, 8);
    // Three concentric discs make an outline ring, a grey bezel and a light face. The hands and
    // the four hour marks go on top.
    canvas.Disc(centre, 7.5, kOutline);
    canvas.Disc(centre, 6.3, theme::kGlyphLight);
    canvas.Disc(centre, 5.0, 0xFFF4F6F9);
    // The hands are a 2-wide vertical bar over rows 4..8 and a 3-wide horizontal bar over columns
    // 8..10, meeting at the centre.
    canvas.Fill(QRect(7, 4, 2, 5), kOutline);
    canvas.Fill(QRect(8, 7, 3, 2), kOutline);
    canvas.Pixel(8, 2, theme::kAccentDeep);
    canvas.Pixel(8, 13, theme::kAccentDeep);
    canvas.Pixel(2, 8, theme::kAccentDeep);
    canvas.Pixel(13, 8, theme::kAccentDeep);
    return canvas.GetImage();
}

// The record toggle: a plate with a record lamp on the left; recording lights it up.
QImage RecordButton(bool recording)
{
    const QSize size = geometry::kRecordButton;
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    if (recording) {
        // While recording, both rim and plate use the danger colours, and the plate darkens
        // downward to a deeper shade.
        canvas.ChamferFill(area, 3, theme::kDanger, theme::kDanger);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), 2, theme::kDangerDeep,
                           Mix(theme::kDangerDeep, 0xFF000000, 0.4));
    } else {
        canvas.ChamferFill(area, 3, theme::kEdge, theme::kEdge);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), 2, theme::kRaisedLight, theme::kRaised);
    }
    // The lamp centre is 10.5 columns in and at half the height. Dividing by 2.0 keeps an odd
    // height centred on a half pixel.
    const QPointF lamp(10.5, size.height() / 2.0);
    if (recording) {
        // A translucent halo, wider than the lamp, is drawn only while recording.
        canvas.Disc(lamp, 6.0, WithAlpha(theme::kDanger, 110));
    }
    canvas.Disc(lamp, 4.5, theme::kEdgeDark);
    canvas.Disc(lamp, 3.5, recording ? 0xFFFF6B6B : theme::kDangerDeep);
    if (recording) {
        // A small pale disc up and to the left gives the lit lamp a glint.
        canvas.Disc(QPointF(lamp.x() - 1, lamp.y() - 1), 1.2, 0xFFFFD0D0);
    }
    return canvas.GetImage();
}

} // namespace

void AddMacroPictures(PictureSet& set)
{
    set.Add(QStringLiteral("foldr_open"), PictureKind::Png, Folder(true));
    set.Add(QStringLiteral("foldr_close"), PictureKind::Png, Folder(false));
    set.Add(QStringLiteral("macro_down"), PictureKind::Png, KeyArrow(true));
    set.Add(QStringLiteral("macro_up"), PictureKind::Png, KeyArrow(false));
    set.Add(QStringLiteral("macro_time"), PictureKind::Png, DelayClock());
    // The record button pairs _nr for idle with _dn for recording.
    set.Add(QStringLiteral("macro_record_nr"), PictureKind::Png, RecordButton(false));
    set.Add(QStringLiteral("macro_record_dn"), PictureKind::Png, RecordButton(true));
}

} // namespace tarvik::skingen
