/*
 * Builds the skin's button-like pictures (push buttons, the add and launch buttons, combo boxes,
 * title-bar buttons, section and panel headers, menu rows and profile tabs), each as a QImage on a
 * fresh SkinCanvas, and registers them by name in a PictureSet. Most pictures start from
 * PaintControlFace with a Look and a chamfer cut, then overlay glyphs from the glyphs namespace in
 * theme colours. Headers and menu rows paint their own gradients and edge lines instead. The
 * helpers share no state. AddButtonPictures is the only entry point; it calls them in a fixed
 * order and mostly pairs "_nr" names with the resting variant and "_ov" names with the hovered or
 * lit one.
 */
#include "ButtonArt.h"

#include "ControlFace.h"
#include "Glyphs.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QPainterPath>

namespace tarvik::skingen {

namespace {

using geometry::kAddButton;

// A plain plate filling the whole canvas. cut is the chamfer depth handed to PaintControlFace: 4
// for the wide button and 3 for the small one.
QImage PushButton(QSize size, Look look, int cut)
{
    SkinCanvas canvas(size);
    PaintControlFace(canvas, canvas.GetRect(), look, cut);
    return canvas.GetImage();
}

QImage AddButton(Look look)
{
    SkinCanvas canvas(kAddButton);
    PaintControlFace(canvas, canvas.GetRect(), look, 2);
    // Hover and Active both turn the plus white; only Normal keeps the lighter glyph colour.
    const QRgb glyph = look == Look::Normal ? theme::kGlyphLight : theme::kTextWhite;
    // The centre is half the size by integer division. Arm 4 makes a plus 2*4+1 = 9 pixels long in
    // each direction.
    glyphs::Plus(canvas, QPoint(kAddButton.width() / 2, kAddButton.height() / 2), 4, glyph);
    return canvas.GetImage();
}

// The launch button of the pointer section: a wider plate with a pointer glyph on the left.
QImage LaunchButton()
{
    SkinCanvas canvas(geometry::kLaunchButton);
    PaintControlFace(canvas, canvas.GetRect(), Look::Normal, 5);
    // An arrow pointer, the universal sign for the desktop's mouse settings.
    QPainterPath arrow;
    // The outline starts at the tip (14,13) and runs down the left edge to (14,31). It goes out
    // along the tail to (22,33) and (24.5,32), then back to the wing at (27,25.5) before closing
    // to the tip.
    arrow.moveTo(14, 13);
    arrow.lineTo(14, 31);
    arrow.lineTo(18.5, 26.5);
    arrow.lineTo(22, 33);
    arrow.lineTo(24.5, 32);
    arrow.lineTo(21, 25.5);
    arrow.lineTo(27, 25.5);
    arrow.closeSubpath();
    // Fill comes first and stroke second, so the bright one-pixel outline sits on top of the fill.
    canvas.FillPath(arrow, theme::kAccent);
    canvas.StrokePath(arrow, theme::kAccentBright, 1.0);
    // An outward arrow on the right: this button opens another program.
    const int right = geometry::kLaunchButton.width() - 14;
    // right is 14 columns in from the right edge. The bar at row 15 from right-6 to right and the
    // bar down column right from row 15 to 21 form the arrowhead's corner.
    canvas.Hline(right - 6, right, 15, theme::kGlyph);
    canvas.Vline(right, 15, 21, theme::kGlyph);
    // The shaft steps one pixel per row, down and to the left from just beside the corner, ending
    // at (right-7, 22).
    for (int i = 0; i < 7; ++i) {
        canvas.Pixel(right - 1 - i, 16 + i, theme::kGlyph);
    }
    // An 8x9 box outline whose right edge sits at column right-3, just under the arrowhead.
    canvas.Outline(QRect(right - 10, 19, 8, 9), theme::kGlyph);
    return canvas.GetImage();
}

QImage ComboBox(QSize size, Look look)
{
    SkinCanvas canvas(size);
    PaintControlFace(canvas, canvas.GetRect(), look, 2);
    const QRgb arrow = look == Look::Normal ? theme::kGlyph : theme::kAccentBright;
    // The arrow is centred 11 columns from the right edge. With width 7 the chevron covers
    // centre±3, so it ends 8 columns from the edge.
    const QPoint centre(size.width() - 11, size.height() / 2);
    glyphs::ChevronDown(canvas, centre, 7, arrow);
    // A faint divider keeps the arrow apart from the centred caption.
    const QRgb divider = look == Look::Normal ? theme::kEdge : theme::kAccentDeep;
    // The divider at width-20 sits six columns left of the chevron's leftmost pixel (width-14). It
    // runs from row 4 to height-5, so it stops short of the rim.
    canvas.Vline(size.width() - 20, 4, size.height() - 5, divider);
    return canvas.GetImage();
}

// close chooses between the cross and the minimise bar. Normal draws only a chamfered outline and
// leaves the inside unpainted; the other looks fill a danger or accent plate.
QImage TitleButton(bool close, Look look)
{
    SkinCanvas canvas(geometry::kTitleButton);
    const QRect area = canvas.GetRect();
    // The centre is fixed at (7,7), not derived from kTitleButton. The cross is shifted one column
    // left because Cross thickens each diagonal one pixel to the right.
    const QPoint centre(7, 7);
    if (look == Look::Normal) {
        canvas.ChamferOutline(area, 2, theme::kEdge);
    } else {
        const QRgb plate = close ? theme::kDanger : theme::kAccent;
        canvas.ChamferFill(area, 2, plate, close ? theme::kDangerDeep : theme::kAccentDeep);
    }
    const QRgb glyph = look == Look::Normal ? theme::kGlyphLight : theme::kTextWhite;
    if (close) {
        glyphs::Cross(canvas, QPoint(centre.x() - 1, centre.y()), 3, glyph);
    } else {
        // The minimise bar covers columns 4 to 10 and rows 9 and 10, just below the centre.
        canvas.Fill(QRect(4, 9, 7, 2), glyph);
    }
    return canvas.GetImage();
}

// Section headers: a plate with an accent notch on the left, where the caption begins 10 pixels in,
// and an arrow on the right telling open from closed.
QImage Header(QSize size, bool open)
{
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    // Open gives the accent plate with a down chevron; closed gives the raised steel plate with a
    // right chevron.
    if (open) {
        canvas.Gradient(area, theme::kAccentShade, theme::kAccentNight);
        canvas.Hline(0, area.right(), 0, theme::kAccentDeep);
        canvas.Hline(0, area.right(), area.bottom(), theme::kAccent);
        // The notch is 3 columns wide at x=2..4 and leaves 5 free rows at top and bottom, so a
        // header needs more than 10 rows for it to show.
        canvas.Fill(QRect(2, 5, 3, size.height() - 10), theme::kAccentBright);
        glyphs::ChevronDown(canvas, QPoint(size.width() - 14, size.height() / 2), 9, theme::kAccentBright);
    } else {
        canvas.Gradient(area, theme::kRaisedLight, theme::kRaised);
        // The top row is the lighter plate colour mixed slightly toward white, a highlight along
        // the upper edge.
        canvas.Hline(0, area.right(), 0, Mix(theme::kRaisedLight, 0xFFFFFFFF, 0.06));
        canvas.Hline(0, area.right(), area.bottom(), theme::kEdgeDark);
        canvas.Fill(QRect(2, 5, 3, size.height() - 10), theme::kAccentDeep);
        glyphs::ChevronRight(canvas, QPoint(size.width() - 14, size.height() / 2), 9, theme::kGlyph);
    }
    // Corner ticks on the right end give the bar its hard-edged look.
    canvas.Vline(area.right(), 0, area.bottom(), open ? theme::kAccent : theme::kEdge);
    // The left edge line is drawn after the gradient and notch so it overrides them in column 0.
    canvas.Vline(0, 0, area.bottom(), open ? theme::kAccentDeep : theme::kEdge);
    return canvas.GetImage();
}

// The panel titles of the left column are decorations that never open: a steady accent plate.
QImage PanelHeader(bool lit)
{
    SkinCanvas canvas(geometry::kPanelHeader);
    const QRect area = canvas.GetRect();
    canvas.Gradient(area, lit ? theme::kAccentShade : theme::kRaisedLight, lit ? theme::kAccentNight : theme::kRaised);
    canvas.Hline(0, area.right(), area.bottom(), theme::kAccent);
    canvas.Fill(QRect(2, 5, 3, area.height() - 10), theme::kAccent);
    canvas.Vline(0, 0, area.bottom(), theme::kEdge);
    canvas.Vline(area.right(), 0, area.bottom(), theme::kEdge);
    // Three slanted stripes at the right end, a small signature of the theme.
    for (int stripe = 0; stripe < 3; ++stripe) {
        // The three stripes start 30, 23 and 16 columns in from the right edge.
        const int x = area.right() - 30 + stripe * 7;
        for (int y = 8; y <= area.bottom() - 8; ++y) {
            // Each row moves the 3-pixel run left by (y-8)/2, so rows 8 and 9 share a column and
            // every two rows step one left. Alpha falls 110, 80, 50 across the stripes.
            canvas.Hline(x - (y - 8) / 2, x - (y - 8) / 2 + 2, y,
                         WithAlpha(theme::kAccent, 110 - stripe * 30));
        }
    }
    return canvas.GetImage();
}

QImage MenuRow(bool hover, bool submenu)
{
    SkinCanvas canvas(geometry::kMenuRow);
    const QRect area = canvas.GetRect();
    if (hover) {
        canvas.Gradient(area, theme::kAccentDeep, theme::kAccentShade);
        // A 3-column bright bar on the left edge marks the hovered row.
        canvas.Fill(QRect(0, 0, 3, area.height()), theme::kAccentBright);
        canvas.Hline(0, area.right(), 0, theme::kAccent);
    } else {
        canvas.Fill(area, theme::kPanel);
        canvas.Hline(0, area.right(), area.bottom(), theme::kWell);
    }
    if (submenu) {
        // A 9-pixel right chevron centred 9 columns from the right edge marks rows that open a
        // submenu.
        glyphs::ChevronRight(canvas, QPoint(area.right() - 9, area.height() / 2), 9,
                             hover ? theme::kTextWhite : theme::kGlyph);
    }
    return canvas.GetImage();
}

QImage ProfileTab(bool selected, bool hover)
{
    SkinCanvas canvas(geometry::kProfileTab);
    // Selection wins over hover: a selected tab is Active whatever the pointer does, so the hover
    // state of a selected tab is told apart only by the underline below.
    PaintControlFace(canvas, canvas.GetRect(), selected ? Look::Active : (hover ? Look::Hover : Look::Normal), 2);
    if (selected && hover) {
        // The underline sits on the second-to-last row and leaves 3 columns free at each end.
        canvas.Hline(3, geometry::kProfileTab.width() - 4, geometry::kProfileTab.height() - 2,
                     theme::kAccentBright);
    }
    return canvas.GetImage();
}

} // namespace

// Every picture is registered as PNG under its skin file name, in this fixed order.
void AddButtonPictures(PictureSet& set)
{
    set.Add(QStringLiteral("add_nr"), PictureKind::Png, AddButton(Look::Normal));
    set.Add(QStringLiteral("add_ov"), PictureKind::Png, AddButton(Look::Hover));
    set.Add(QStringLiteral("button1_nr"), PictureKind::Png, PushButton(geometry::kWideButton, Look::Normal, 4));
    set.Add(QStringLiteral("button1_ov"), PictureKind::Png, PushButton(geometry::kWideButton, Look::Hover, 4));
    set.Add(QStringLiteral("button2_nr"), PictureKind::Png, PushButton(geometry::kSmallButton, Look::Normal, 3));
    set.Add(QStringLiteral("button2_ov"), PictureKind::Png, PushButton(geometry::kSmallButton, Look::Hover, 3));
    set.Add(QStringLiteral("button4_nr"), PictureKind::Png, LaunchButton());
    set.Add(QStringLiteral("combo2_nr"), PictureKind::Png, ComboBox(geometry::kFunctionCombo, Look::Normal));
    set.Add(QStringLiteral("combo2_ov"), PictureKind::Png, ComboBox(geometry::kFunctionCombo, Look::Hover));
    set.Add(QStringLiteral("combo3_nr"), PictureKind::Png, ComboBox(geometry::kModeCombo, Look::Normal));
    set.Add(QStringLiteral("combo3_ov"), PictureKind::Png, ComboBox(geometry::kModeCombo, Look::Hover));
    set.Add(QStringLiteral("exit_nr"), PictureKind::Png, TitleButton(true, Look::Normal));
    set.Add(QStringLiteral("exit_ov"), PictureKind::Png, TitleButton(true, Look::Hover));
    set.Add(QStringLiteral("min_nr"), PictureKind::Png, TitleButton(false, Look::Normal));
    set.Add(QStringLiteral("min_ov"), PictureKind::Png, TitleButton(false, Look::Hover));
    set.Add(QStringLiteral("header_nr"), PictureKind::Png, Header(geometry::kSectionHeader, false));
    set.Add(QStringLiteral("header_ov"), PictureKind::Png, Header(geometry::kSectionHeader, true));
    set.Add(QStringLiteral("header2_nr"), PictureKind::Png, PanelHeader(false));
    set.Add(QStringLiteral("header2_ov"), PictureKind::Png, PanelHeader(true));
    set.Add(QStringLiteral("menu_nr"), PictureKind::Png, MenuRow(false, false));
    set.Add(QStringLiteral("menu_ov"), PictureKind::Png, MenuRow(true, false));
    set.Add(QStringLiteral("menusub_nr"), PictureKind::Png, MenuRow(false, true));
    set.Add(QStringLiteral("menusub_ov"), PictureKind::Png, MenuRow(true, true));
    set.Add(QStringLiteral("profile_slot_nr"), PictureKind::Png, ProfileTab(false, false));
    set.Add(QStringLiteral("profile_slot_ov"), PictureKind::Png, ProfileTab(false, true));
    set.Add(QStringLiteral("profile_slot_nr2"), PictureKind::Png, ProfileTab(true, false));
    set.Add(QStringLiteral("profile_slot_ov2"), PictureKind::Png, ProfileTab(true, true));
}

} // namespace tarvik::skingen
