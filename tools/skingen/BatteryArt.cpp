/*
 * Paints the battery pictures on SkinCanvas images and adds each to the PictureSet under a fixed
 * name. Battery paints the shell with a dark cavity and then the five fill cells from the bottom
 * up: as outlines when empty, in level colours, or all in the accent colour while charging.
 * ChargeMark paints the shell with a transparent cavity and a bolt over it. LegendDot paints a
 * small bevelled dot in one of the three level colours.
 */
#include "BatteryArt.h"

#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QPainterPath>

#include <array>

namespace tarvik::skingen {

namespace {

using geometry::kBattery;
using geometry::kBatteryFillHeight;
using geometry::kBatteryFillOffset;

// The fill band is five cells of ten rows; the program clips it from the bottom, so the lowest
// cell is the last to empty. Colours follow the legend: red up to 20 %, orange to 60 %, then green.
constexpr int kCells = 5;
// Integer division; with the ten-row cells of the comment above, the band is 50 rows.
constexpr int kCellRows = kBatteryFillHeight / kCells;
constexpr int kFillLeft = 5;
constexpr int kFillRight = 24;
// QRect built from two points includes both corners, so the body runs from x 2 to 27 and y 4 to
// 60, with the nub above it from y 0 to 3.
constexpr QRect kBody{QPoint{2, 4}, QPoint{27, 60}};
constexpr QRect kNub{QPoint{10, 0}, QPoint{19, 3}};

enum class Fill { Empty, Level, Charging };

// cellFromBottom must lie in 0 to 4, with 0 the lowest cell; when charging, every cell gets the
// accent colour whatever its position.
QRgb CellColor(int cellFromBottom, Fill fill)
{
    if (fill == Fill::Charging) {
        return theme::kAccent;
    }
    constexpr std::array<QRgb, kCells> kLevelColors{theme::kDanger, theme::kWarning, theme::kWarning,
                                                     theme::kGood, theme::kGood};
    return kLevelColors[static_cast<size_t>(cellFromBottom)];
}

void PaintShell(SkinCanvas& canvas, bool withCavity)
{
    canvas.ChamferFill(kNub, 1, theme::kGlyphLight, theme::kGlyph);
    canvas.ChamferFill(kBody, 2, theme::kGlyphLight, theme::kGlyph);
    // Three layers, each inset by one more pixel: outer chamfer, inner chamfer, then the cavity at
    // two pixels in.
    canvas.ChamferFill(kBody.adjusted(1, 1, -1, -1), 1, theme::kEdgeLight, theme::kEdge);
    const QRect cavity = kBody.adjusted(2, 2, -2, -2);
    if (withCavity) {
        canvas.Fill(cavity, theme::kEdgeDark);
    } else {
        // The cavity is painted transparent instead of dark, so only the shell's rim is left for
        // the charge mark.
        canvas.Fill(cavity, theme::kTransparent);
    }
}

void PaintCells(SkinCanvas& canvas, Fill fill)
{
    for (int cell = 0; cell < kCells; ++cell) {
        // Cell 0 ends on the band's last row, and each cell above ends kCellRows higher. With 10
        // rows, cell 1 ends ten rows above cell 0.
        const int bottom = kBatteryFillOffset + kBatteryFillHeight - 1 - cell * kCellRows;
        // The top is bottom - kCellRows + 2, so each area has kCellRows - 1 rows and one empty row
        // separates neighbouring cells. With bottom 50 and 10 rows, the area runs from row 42 to
        // 50.
        const QRect area(QPoint(kFillLeft, bottom - kCellRows + 2), QPoint(kFillRight, bottom));
        if (fill == Fill::Empty) {
            canvas.Outline(area, theme::kWell);
            continue;
        }
        const QRgb color = CellColor(cell, fill);
        // Shaded from 35 % toward white down to 35 % toward black across the cell.
        canvas.GradientAcross(area, Mix(color, 0xFFFFFFFF, 0.35), Mix(color, 0xFF000000, 0.35));
        // A highlight column two pixels in from the left edge, then a fainter highlight along the
        // top row.
        canvas.Vline(area.left() + 2, area.top(), area.bottom(), Mix(color, 0xFFFFFFFF, 0.6));
        canvas.Hline(area.left(), area.right(), area.top(), Mix(color, 0xFFFFFFFF, 0.25));
    }
}

QImage Battery(Fill fill)
{
    SkinCanvas canvas(kBattery);
    PaintShell(canvas, true);
    PaintCells(canvas, fill);
    return canvas.GetImage();
}

// The charge mark: the shell alone (the charging fill is drawn without the empty picture behind
// it) with a bolt across the middle.
QImage ChargeMark()
{
    SkinCanvas canvas(kBattery);
    PaintShell(canvas, false);
    QPainterPath bolt;
    bolt.moveTo(18.5, 14);
    bolt.lineTo(8.5, 34);
    bolt.lineTo(14.5, 34);
    bolt.lineTo(11.5, 49);
    bolt.lineTo(21.5, 28);
    bolt.lineTo(15.5, 28);
    bolt.lineTo(18.5, 14);
    bolt.closeSubpath();
    canvas.StrokePath(bolt, theme::kEdgeDark, 3.0);
    canvas.FillPath(bolt, theme::kBolt);
    return canvas.GetImage();
}

QImage LegendDot(QRgb color)
{
    SkinCanvas canvas(geometry::kLegendDot);
    // The outer chamfer uses the same darkened colour for both of its shades, so it reads as a
    // plain dark rim. The inner fill, one pixel in, carries the lighter shade and the colour
    // itself.
    canvas.ChamferFill(canvas.GetRect(), 2, Mix(color, 0xFF000000, 0.45), Mix(color, 0xFF000000, 0.45));
    canvas.ChamferFill(canvas.GetRect().adjusted(1, 1, -1, -1), 1, Mix(color, 0xFFFFFFFF, 0.3), color);
    return canvas.GetImage();
}

} // namespace

void AddBatteryPictures(PictureSet& set)
{
    set.Add(QStringLiteral("battery_full"), PictureKind::Png, Battery(Fill::Level));
    set.Add(QStringLiteral("battery_empty"), PictureKind::Png, Battery(Fill::Empty));
    set.Add(QStringLiteral("battery_charging"), PictureKind::Png, Battery(Fill::Charging));
    set.Add(QStringLiteral("battery_lighting"), PictureKind::Png, ChargeMark());
    set.Add(QStringLiteral("battery_green"), PictureKind::Png, LegendDot(theme::kGood));
    set.Add(QStringLiteral("battery_orange"), PictureKind::Png, LegendDot(theme::kWarning));
    set.Add(QStringLiteral("battery_red"), PictureKind::Png, LegendDot(theme::kDanger));
}

} // namespace tarvik::skingen
