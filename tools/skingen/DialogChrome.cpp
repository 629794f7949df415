/*
 * Draws the window chrome the dialogs share and two small emblems, all straight onto a SkinCanvas
 * the caller supplies. PaintDialogChrome layers its steps in a fixed order: body gradient, title
 * strip, accent line, rims and highlight, then the corner brackets on top. PaintButtonTray
 * repaints a band over the body, and the frame pictures call it after PaintDialogChrome. PaintMark
 * and PaintWarningSign are independent emblems placed by their top-left corner.
 */
#include "DialogChrome.h"

#include "SkinTheme.h"

#include <QPainterPath>

#include <algorithm>

namespace tarvik::skingen {

namespace {

constexpr int kBracket = 9; // arm length of the corner brackets

void PaintCornerBrackets(SkinCanvas& canvas)
{
    const QRect area = canvas.GetRect();
    const QRgb color = theme::kAccent;
    // Each corner gets a horizontal and a vertical arm running kBracket pixels from the corner
    // pixel, drawn over the outer rim.
    canvas.Hline(0, kBracket, 0, color);
    canvas.Vline(0, 0, kBracket, color);
    canvas.Hline(area.right() - kBracket, area.right(), 0, color);
    canvas.Vline(area.right(), 0, kBracket, color);
    canvas.Hline(0, kBracket, area.bottom(), color);
    canvas.Vline(0, area.bottom() - kBracket, area.bottom(), color);
    canvas.Hline(area.right() - kBracket, area.right(), area.bottom(), color);
    canvas.Vline(area.right(), area.bottom() - kBracket, area.bottom(), color);
}

} // namespace

void PaintDialogChrome(SkinCanvas& canvas, int titleHeight)
{
    const QRect area = canvas.GetRect();
    canvas.Gradient(area, theme::kPanel, Mix(theme::kPanel, theme::kVoid, 0.55));
    const QRect title(0, 0, area.width(), titleHeight);
    canvas.Gradient(title, theme::kRaisedLight, theme::kRaised);
    // The one-row accent line directly under the title fades from left to right. The dark row
    // below it separates it from the body.
    canvas.GradientAcross(QRect(0, titleHeight, area.width(), 1), theme::kAccent, theme::kAccentShade);
    canvas.Hline(0, area.right(), titleHeight + 1, theme::kEdgeDark);
    canvas.Outline(area, theme::kEdgeLight);
    canvas.Outline(area.adjusted(1, 1, -1, -1), theme::kEdgeDark);
    // A row of light on the title's upper edge.
    canvas.Hline(2, area.right() - 2, 2, Mix(theme::kRaisedLight, 0xFFFFFFFF, 0.07));
    // The brackets come last so the rim outlines painted just before don't cover them.
    PaintCornerBrackets(canvas);
}

void PaintButtonTray(SkinCanvas& canvas, int top)
{
    const QRect area = canvas.GetRect();
    // The tray stops 2 pixels short of the left, right and bottom edges, inside the two rim
    // outlines.
    const QRect tray(QPoint(2, top), QPoint(area.right() - 2, area.bottom() - 2));
    canvas.Gradient(tray, theme::kWell, theme::kVoid);
    canvas.Hline(tray.left(), tray.right(), top, theme::kEdgeDark);
    canvas.Hline(tray.left(), tray.right(), top + 1, theme::kEdge);
}

void PaintMark(SkinCanvas& canvas, QPoint at, int height)
{
    const int half = height / 2;
    // The stroke is a quarter of the height but never thinner than 2; height 10 gives 2.
    const int thickness = std::max(2, height / 4);
    for (int chevron = 0; chevron < 2; ++chevron) {
        // The second chevron starts thickness+2 columns right of the first and uses the brighter
        // accent.
        const int left = at.x() + chevron * (thickness + 2);
        const QRgb color = chevron == 0 ? theme::kAccentDeep : theme::kAccent;
        for (int row = 0; row < height; ++row) {
            // The offset grows row by row to the middle and then shrinks, so each chevron points
            // right. For height 10 the offsets run 0,1,2,3,4,5, then 3,2,1,0.
            const int reach = row <= half ? row : height - 1 - row;
            canvas.Hline(left + reach, left + reach + thickness - 1, at.y() + row, color);
        }
    }
}

void PaintWarningSign(SkinCanvas& canvas, QPoint at, int side)
{
    QPainterPath triangle;
    // Half-pixel coordinates put the vertices on pixel centres, so the one-pixel stroke lands on
    // whole pixels.
    triangle.moveTo(at.x() + side / 2.0, at.y() + 0.5);
    triangle.lineTo(at.x() + side - 0.5, at.y() + side - 1.5);
    triangle.lineTo(at.x() + 0.5, at.y() + side - 1.5);
    triangle.closeSubpath();
    canvas.FillPath(triangle, theme::kWarning);
    canvas.StrokePath(triangle, Mix(theme::kWarning, 0xFF000000, 0.4), 1.0);
    const int middle = at.x() + side / 2;
    // The exclamation bar starts a third of the way down and is a third of the side tall. The 2x2
    // dot sits 5 rows above the bottom. Side 15 puts the bar at rows 5..9 and the dot at rows
    // 10..11.
    canvas.Fill(QRect(middle - 1, at.y() + side / 3, 2, side / 3), theme::kEdgeDark);
    canvas.Fill(QRect(middle - 1, at.y() + side - 5, 2, 2), theme::kEdgeDark);
}

} // namespace tarvik::skingen
