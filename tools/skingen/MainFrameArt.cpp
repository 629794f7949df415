/*
 * Paints the main window's frame picture and adds it to the set as "bitmap/364" in pixel-picture
 * form. MainFrame makes a canvas the size of geometry::kMainFrame, lays a background gradient and
 * then paints in a fixed order: stage, title strip, both columns, bottom strip, the double outer
 * outline and the corner brackets. Each step paints over the ones before it, so the faint stage
 * lies under anything later that overlaps it. All positions are design pixels in the frame's own
 * coordinates.
 */
#include "MainFrameArt.h"

#include "DialogChrome.h"
#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QPainter>
#include <QRadialGradient>

#include <tuple>

namespace tarvik::skingen {

namespace {

// Window areas in design pixels (see the main window layout).
constexpr int kTitleHeight = 31;
// Built from two corner points, so both corners are inside: the left column is 243 x 664 pixels
// and the right one 275 x 664.
constexpr QRect kLeftColumn{QPoint{30, 33}, QPoint{272, 696}};
constexpr QRect kRightColumn{QPoint{840, 33}, QPoint{1114, 696}};
// The row just below the columns' last row, 696.
constexpr int kBottomStripTop = 697;
constexpr QPointF kStageCentre{564.5, 370.0}; // the middle of the mouse picture
// The floor glow sits 205 pixels below the stage centre (575 - 370).
constexpr qreal kStageFloorY = 575.0;

// Fills the column with a vertical gradient, then draws a dark outline on its own border and a
// kEdge outline one pixel outside it. The accent ticks run along that outer outline's top row at
// both ends.
void PaintColumn(SkinCanvas& canvas, const QRect& column)
{
    canvas.Gradient(column, theme::kWell, Mix(theme::kWell, theme::kVoid, 0.6));
    canvas.Outline(column, theme::kEdgeDark);
    canvas.Outline(column.adjusted(-1, -1, 1, 1), theme::kEdge);
    // Short accent ticks at the column's upper corners.
    canvas.Hline(column.left() - 1, column.left() + 14, column.top() - 1, theme::kAccent);
    canvas.Hline(column.right() - 14, column.right() + 1, column.top() - 1, theme::kAccent);
}

// right is the last pixel column, so widths use right + 1. The gradient covers rows 0..30, the
// accent line is row 31 and the dark line row 32. The outer outline of the columns, which start at
// row 33, also lands on row 32.
void PaintTitleStrip(SkinCanvas& canvas)
{
    const int right = geometry::kMainFrame.width() - 1;
    canvas.Gradient(QRect(0, 0, right + 1, kTitleHeight), theme::kRaisedLight, theme::kPanel);
    canvas.GradientAcross(QRect(0, kTitleHeight, right + 1, 1), theme::kAccent, theme::kAccentShade);
    canvas.Hline(0, right, kTitleHeight + 1, theme::kEdgeDark);
    PaintMark(canvas, QPoint(36, 9), 14);
    canvas.Text(QRect(62, 4, 200, 24), QStringLiteral("TARVIK"), SkinFont(15), theme::kTextWhite,
                Qt::AlignLeft | Qt::AlignVCenter);
    canvas.Hline(2, right - 2, 2, Mix(theme::kRaisedLight, 0xFFFFFFFF, 0.07));
    // A slanted tab behind the window buttons.
    for (int y = 3; y < kTitleHeight - 1; ++y) {
        // The tab's left edge moves one pixel right every two rows going down. For example, y = 3
        // gives 1052 - 14 = 1038, and y = 29 gives 1051. This gives the slant.
        const int left = 1052 - (kTitleHeight - y) / 2;
        canvas.Hline(left, right - 3, y, Mix(theme::kRaised, theme::kVoid, 0.35));
    }
}

// The stage the mouse stands on: a soft accent glow and thin rings, kept faint so the mouse and
// the markers stay in front.
void PaintStage(SkinCanvas& canvas)
{
    // Paints with a QPainter straight on the canvas image to get antialiasing and radial
    // gradients.
    QPainter painter(&canvas.GetImage());
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(kStageCentre, 300);
    glow.setColorAt(0.0, QColor::fromRgba(WithAlpha(theme::kAccent, 46)));
    glow.setColorAt(0.6, QColor::fromRgba(WithAlpha(theme::kAccent, 10)));
    glow.setColorAt(1.0, QColor::fromRgba(WithAlpha(theme::kAccent, 0)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // The glow has alpha 46 at the centre, 10 at 180 pixels out and 0 at 300. It is painted only
    // into the band between the two columns, x 285 to 840.
    painter.drawRect(QRectF(285, 40, 555, 650));

    // The floor: an ellipse of light under the mouse.
    QRadialGradient floor(QPointF(kStageCentre.x(), kStageFloorY), 150);
    floor.setColorAt(0.0, QColor::fromRgba(WithAlpha(theme::kAccentBright, 70)));
    floor.setColorAt(1.0, QColor::fromRgba(WithAlpha(theme::kAccent, 0)));
    painter.setBrush(floor);
    // The save/restore pair keeps the vertical squash to 0.22 from reaching the rings drawn next.
    painter.save();
    painter.translate(kStageCentre.x(), kStageFloorY);
    painter.scale(1.0, 0.22);
    painter.drawEllipse(QPointF(0, 0), 150, 150);
    painter.restore();

    // Broken rings around the mouse, like a targeting reticle.
    painter.setBrush(Qt::NoBrush);
    for (const auto& [radius, alpha, segments] : {std::tuple{236.0, 70, 6}, std::tuple{256.0, 40, 12}}) {
        painter.setPen(QPen(QColor::fromRgba(WithAlpha(theme::kAccent, alpha)), 1.0));
        const QRectF box(kStageCentre.x() - radius, kStageCentre.y() - radius, 2 * radius, 2 * radius);
        // Qt arc angles are in sixteenths of a degree. For the inner ring, 5760 / 6 gives a span
        // of 960 (60°). Each arc starts 120 (7.5°) into its slot and runs 720 (45°), which leaves
        // 15° gaps. The outer ring's 12 slots give 30° spans with 22.5° arcs.
        const int span = 360 * 16 / segments;
        for (int segment = 0; segment < segments; ++segment) {
            painter.drawArc(box, segment * span + span / 8, span * 3 / 4);
        }
    }
    // Cross hairs at the four points of the compass.
    painter.setPen(QPen(QColor::fromRgba(WithAlpha(theme::kAccentBright, 90)), 1.0));
    for (const QPointF& direction : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
        // Each hair runs from 228 to 244 pixels out, so it crosses the inner ring at 236.
        painter.drawLine(kStageCentre + direction * 228, kStageCentre + direction * 244);
    }
}

void PaintBottomStrip(SkinCanvas& canvas)
{
    const int right = geometry::kMainFrame.width() - 1;
    const int bottom = geometry::kMainFrame.height() - 1;
    // Stops two pixels short of the right and bottom edges, leaving room for the double outline
    // MainFrame paints last.
    canvas.Gradient(QRect(QPoint(2, kBottomStripTop), QPoint(right - 2, bottom - 2)), theme::kPanel, theme::kVoid);
    canvas.Hline(2, right - 2, kBottomStripTop, theme::kEdgeDark);
    // A width of right - 3 starting at x 2 ends at right - 2, matching the dark line above it.
    canvas.GradientAcross(QRect(2, kBottomStripTop + 1, right - 3, 1), theme::kAccentShade, theme::kEdge);
}

QImage MainFrame()
{
    SkinCanvas canvas(geometry::kMainFrame, theme::kVoid);
    const QRect area = canvas.GetRect();
    canvas.Gradient(area, Mix(theme::kVoid, theme::kPanel, 0.45), theme::kVoid);
    PaintStage(canvas);
    PaintTitleStrip(canvas);
    PaintColumn(canvas, kLeftColumn);
    PaintColumn(canvas, kRightColumn);
    PaintBottomStrip(canvas);
    // These outlines come after every other area, so they cover the title strip's edges as well.
    canvas.Outline(area, theme::kEdgeLight);
    canvas.Outline(area.adjusted(1, 1, -1, -1), theme::kEdgeDark);
    // Corner brackets, longer than a dialog's.
    constexpr int kArm = 24;
    for (const QPoint& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        // The corner's coordinate is compared with 0: a corner on x 0 extends right, any other
        // extends left. The same rule applies on y, so every bracket points into the frame.
        const int dx = corner.x() == 0 ? 1 : -1;
        const int dy = corner.y() == 0 ? 1 : -1;
        canvas.Hline(corner.x(), corner.x() + dx * kArm, corner.y(), theme::kAccent);
        canvas.Vline(corner.x(), corner.y(), corner.y() + dy * kArm, theme::kAccent);
        // A second, half-length bracket one pixel in from the first doubles the corner.
        canvas.Hline(corner.x() + dx, corner.x() + dx * kArm / 2, corner.y() + dy, theme::kAccent);
        canvas.Vline(corner.x() + dx, corner.y() + dy, corner.y() + dy * kArm / 2, theme::kAccent);
    }
    return canvas.GetImage();
}

} // namespace

void AddMainFramePicture(PictureSet& set)
{
    set.Add(QStringLiteral("bitmap/364"), PictureKind::Pixels, MainFrame());
}

} // namespace tarvik::skingen
