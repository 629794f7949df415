/*
 * Draws the quick-launch dialog's background and its button strips, and adds them to a PictureSet
 * under resource paths. Background paints dialog chrome, a mark, the launch emblem, a recessed
 * path field and the button tray onto one canvas in turn. Each button comes from a cell function
 * that BuildStrip calls once per look, giving normal, hover and pressed cells side by side.
 * CaptionColor maps a look to a text colour and is shared by the caption and browse cells.
 */
#include "QuickLaunchArt.h"

#include "ControlFace.h"
#include "DialogChrome.h"
#include "Glyphs.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"
#include "StripBuilder.h"

#include <QPainterPath>

#include <array>

namespace tarvik::skingen {

namespace {

using namespace geometry;

constexpr int kTitleHeight = 28;
constexpr int kTrayTop = 194;                                // OK and cancel at rows 202 .. 223
constexpr QRect kPathField{QPoint{24, 85}, QPoint{257, 106}}; // behind the path text at 26,87 - 256,105
constexpr QPoint kEmblemCentre{152, 55};

// A program window with an arrow leaving it: "start a program".
void PaintLaunchEmblem(SkinCanvas& canvas)
{
    // With the centre at 152,55 the window spans x 130 .. 169 and y 39 .. 68, so it sits left of
    // and below the arrow tip.
    const QRect window(kEmblemCentre.x() - 22, kEmblemCentre.y() - 16, 40, 30);
    canvas.ChamferFill(window, 2, theme::kAccent, theme::kAccent);
    // Filling the box shrunk by one pixel leaves the flat accent fill underneath showing as a
    // one-pixel rim.
    canvas.ChamferFill(window.adjusted(1, 1, -1, -1), 1, theme::kAccentShade, theme::kAccentNight);
    // A six-row title bar across the inner width, with three 2 by 2 dots at 4-pixel steps on it.
    canvas.Fill(QRect(window.left() + 1, window.top() + 1, window.width() - 2, 6), theme::kAccentDeep);
    for (int dot = 0; dot < 3; ++dot) {
        canvas.Fill(QRect(window.left() + 4 + dot * 4, window.top() + 3, 2, 2), theme::kAccentBright);
    }
    QPainterPath arrow;
    arrow.moveTo(kEmblemCentre.x() - 4, kEmblemCentre.y() + 10);
    arrow.lineTo(kEmblemCentre.x() + 18, kEmblemCentre.y() - 8);
    // The shaft is stroked wide and dark first, then narrow and white, so a dark border of about
    // 1.75 pixels shows on each side.
    canvas.StrokePath(arrow, theme::kEdgeDark, 6.0);
    canvas.StrokePath(arrow, theme::kTextWhite, 2.5);
    QPainterPath head;
    // The head's tip at +24,-14 lies beyond the shaft's end at +18,-8, so the head covers the
    // shaft's rounded cap.
    head.moveTo(kEmblemCentre.x() + 24, kEmblemCentre.y() - 14);
    head.lineTo(kEmblemCentre.x() + 10, kEmblemCentre.y() - 12);
    head.lineTo(kEmblemCentre.x() + 22, kEmblemCentre.y());
    head.closeSubpath();
    canvas.StrokePath(head, theme::kEdgeDark, 2.0);
    canvas.FillPath(head, theme::kTextWhite);
}

QImage Background()
{
    // Later layers cover earlier ones, so the chrome goes first and the well and tray last.
    SkinCanvas canvas(kQuickLaunchFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight);
    PaintMark(canvas, QPoint(8, 9), 10);
    PaintLaunchEmblem(canvas);
    PaintWell(canvas, kPathField, 2);
    PaintButtonTray(canvas, kTrayTop);
    return canvas.GetImage();
}

QRgb CaptionColor(Look look)
{
    // The array is indexed by the numeric value of look, so it relies on that value being 0, 1 or
    // 2 in the order grey, white, yellow.
    constexpr std::array<QRgb, 3> kColors{theme::kTextGrey, theme::kTextWhite, theme::kTextYellow};
    return kColors[static_cast<size_t>(look)];
}

QImage CaptionCell(QSize size, Look look, const QString& caption)
{
    SkinCanvas canvas(size);
    // The face has only two looks, so hover and pressed share the Hover face and the pressed cell
    // differs only in its yellow caption.
    PaintControlFace(canvas, canvas.GetRect(), look == Look::Normal ? Look::Normal : Look::Hover, 3);
    canvas.Text(canvas.GetRect(), caption, SkinFont(12, false), CaptionColor(look));
    return canvas.GetImage();
}

QImage BrowseCell(Look look)
{
    SkinCanvas canvas(kBrowseCell);
    // Same face rule as the caption cells, with a corner cut of 2 instead of 3 for the smaller
    // cell.
    PaintControlFace(canvas, canvas.GetRect(), look == Look::Normal ? Look::Normal : Look::Hover, 2);
    const QRgb dots = CaptionColor(look);
    for (int dot = 0; dot < 3; ++dot) {
        // Three dots at x 6, 10 and 14 on row 10 of the 22 by 18 cell draw an ellipsis.
        canvas.Fill(QRect(6 + dot * 4, 10, 2, 2), dots);
    }
    return canvas.GetImage();
}

QImage CloseCell(Look look)
{
    SkinCanvas canvas(kQuickCloseCell);
    const QRect area = canvas.GetRect();
    // The normal cell is only an outline on a transparent ground; hover fills with the bright
    // danger red and pressed with the deep one.
    if (look == Look::Normal) {
        canvas.ChamferOutline(area, 2, theme::kEdge);
    } else {
        canvas.ChamferFill(area, 2, look == Look::Hover ? theme::kDanger : theme::kDangerDeep, theme::kDangerDeep);
    }
    glyphs::Cross(canvas, QPoint(6, 7), 3, look == Look::Normal ? theme::kGlyphLight : theme::kTextWhite);
    return canvas.GetImage();
}

} // namespace

void AddQuickLaunchPictures(PictureSet& set)
{
    // The background is stored as raw pixels under a bitmap path, the strips as PNG.
    set.Add(QStringLiteral("bitmap/176"), PictureKind::Pixels, Background());
    set.Add(QStringLiteral("png/177"), PictureKind::Png, BuildStrip([](Look look) { return BrowseCell(look); }));
    set.Add(QStringLiteral("png/296"), PictureKind::Png,
            BuildStrip([](Look look) { return CaptionCell(kQuickOkCell, look, QStringLiteral("OK")); }));
    set.Add(QStringLiteral("png/297"), PictureKind::Png,
            BuildStrip([](Look look) { return CaptionCell(kQuickCancelCell, look, QStringLiteral("Cancel")); }));
    set.Add(QStringLiteral("png/333"), PictureKind::Png, BuildStrip([](Look look) { return CloseCell(look); }));
}

} // namespace tarvik::skingen
