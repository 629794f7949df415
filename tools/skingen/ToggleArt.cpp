/*
 * Draws the pictures of the toggle controls on a SkinCanvas and registers each one as a PNG in a
 * PictureSet. Check boxes, radios and the up and down direction plates get one picture per Look,
 * and each state is drawn from scratch. Colour slot frames come as a selected and an unselected
 * picture, and the DPI value ground as a single one. Each helper builds its own canvas from a size
 * in geometry and colours from theme. AddTogglePictures alone decides the picture names, so
 * renaming a picture only touches that list.
 */
#include "ToggleArt.h"

#include "ControlFace.h"
#include "Glyphs.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

namespace tarvik::skingen {

namespace {

// Check boxes and radios are small: their resting rim is lighter than other edges to stay visible.
const QRgb kRestingRim = Mix(theme::kEdgeLight, theme::kGlyph, 0.45);

QImage CheckBox(QSize size, Look look)
{
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    // Larger boxes get a bigger corner cut: above 12 pixels wide the outer shape uses 2 and the
    // inner one 1, otherwise 1 and 0.
    const int cut = size.width() > 12 ? 2 : 1;
    switch (look) {
    case Look::Normal:
        canvas.ChamferFill(area, cut, kRestingRim, kRestingRim);
        // The second shape is inset one pixel on every side, so the first shows only as a
        // one-pixel rim around it.
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut - 1, theme::kEdgeDark, theme::kWell);
        break;
    case Look::Hover:
        canvas.ChamferFill(area, cut, theme::kAccent, theme::kAccent);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut - 1, theme::kAccentNight, theme::kAccentShade);
        break;
    case Look::Active:
        canvas.ChamferFill(area, cut, theme::kAccentBright, theme::kAccentBright);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut - 1, theme::kAccent, theme::kAccentDeep);
        // Only the checked state draws the mark, inset 2 pixels and sized at the width minus 4, so
        // a 16-pixel box gets a 12-pixel check.
        glyphs::Check(canvas, QPoint(2, 2), size.width() - 4, theme::kTextWhite);
        break;
    }
    return canvas.GetImage();
}

QImage Radio(Look look)
{
    SkinCanvas canvas(geometry::kRadio);
    const QPointF centre(7.5, 7.5);
    // Normal gets the resting rim, Hover the accent and Active the bright accent.
    const QRgb rim = look == Look::Normal ? kRestingRim : (look == Look::Hover ? theme::kAccent : theme::kAccentBright);
    // Discs are painted largest first, each covering the middle of the one before. The 7.5 rim
    // minus the 6.2 disc leaves a ring about 1.3 wide, and the checked state adds a 4.0 dot with a
    // 2.2 highlight.
    canvas.Disc(centre, 7.5, rim);
    canvas.Disc(centre, 6.2, look == Look::Hover ? theme::kAccentNight : theme::kEdgeDark);
    if (look == Look::Active) {
        canvas.Disc(centre, 4.0, theme::kAccent);
        canvas.Disc(centre, 2.2, theme::kAccentBright);
    }
    return canvas.GetImage();
}

// Direction radios of the lighting section: a plate with an arrow up or down.
QImage Direction(bool up, Look look)
{
    SkinCanvas canvas(geometry::kDirection);
    PaintControlFace(canvas, canvas.GetRect(), look, 2);
    // Normal plates use the lighter glyph colour; hover and active arrows are white.
    const QRgb arrow = look == Look::Normal ? theme::kGlyphLight : theme::kTextWhite;
    // Integer halves of the plate size; for an odd width such as 25 the centre falls at 12.
    const QPoint centre(geometry::kDirection.width() / 2, geometry::kDirection.height() / 2);
    if (up) {
        glyphs::ChevronUp(canvas, centre, 11, arrow);
    } else {
        glyphs::ChevronDown(canvas, centre, 11, arrow);
    }
    return canvas.GetImage();
}

// The frame around a lighting colour slot; the program fills the middle with the colour.
QImage ColorSlot(bool selected)
{
    SkinCanvas canvas(geometry::kColorSlot);
    const QRect area = canvas.GetRect();
    if (selected) {
        canvas.Fill(area, theme::kAccentBright);
        canvas.Outline(area.adjusted(1, 1, -1, -1), theme::kTextWhite);
        canvas.Outline(area.adjusted(2, 2, -2, -2), theme::kEdgeDark);
    } else {
        canvas.Fill(area, theme::kEdge);
        canvas.Outline(area, theme::kEdgeLight);
        canvas.Outline(area.adjusted(2, 2, -2, -2), theme::kEdgeDark);
    }
    const int ring = geometry::kColorSlotRing;
    // The middle is filled last, so the well covers the inner part of every fill and outline above
    // and leaves a frame ring pixels wide.
    canvas.Fill(area.adjusted(ring, ring, -ring, -ring), theme::kWell);
    return canvas.GetImage();
}

// The ground under a DPI level's value label. The value is often wider than the label, so the
// picture is only a short accent underline that any text width sits on cleanly.
QImage DpiValue()
{
    const QSize size = geometry::kDpiValue;
    SkinCanvas canvas(size);
    // A single row on the bottom edge, inset 3 pixels at each side: on a ground 40 pixels wide it
    // spans x 3 to 36, which is 34 pixels.
    canvas.GradientAcross(QRect(3, size.height() - 1, size.width() - 6, 1), theme::kAccentShade, theme::kAccentDeep);
    return canvas.GetImage();
}

} // namespace

void AddTogglePictures(PictureSet& set)
{
    // The DPI check boxes use the same drawing as the ordinary ones at their own size. Direction
    // plates and colour slots name their active or selected picture with _check instead of _dn.
    set.Add(QStringLiteral("check_nr"), PictureKind::Png, CheckBox(geometry::kCheck, Look::Normal));
    set.Add(QStringLiteral("check_ov"), PictureKind::Png, CheckBox(geometry::kCheck, Look::Hover));
    set.Add(QStringLiteral("check_dn"), PictureKind::Png, CheckBox(geometry::kCheck, Look::Active));
    set.Add(QStringLiteral("check_button_dpi_nr"), PictureKind::Png, CheckBox(geometry::kDpiCheck, Look::Normal));
    set.Add(QStringLiteral("check_button_dpi_ov"), PictureKind::Png, CheckBox(geometry::kDpiCheck, Look::Hover));
    set.Add(QStringLiteral("check_button_dpi_dn"), PictureKind::Png, CheckBox(geometry::kDpiCheck, Look::Active));
    set.Add(QStringLiteral("radio_nr"), PictureKind::Png, Radio(Look::Normal));
    set.Add(QStringLiteral("radio_ov"), PictureKind::Png, Radio(Look::Hover));
    set.Add(QStringLiteral("radio_dn"), PictureKind::Png, Radio(Look::Active));
    set.Add(QStringLiteral("up_nr"), PictureKind::Png, Direction(true, Look::Normal));
    set.Add(QStringLiteral("up_ov"), PictureKind::Png, Direction(true, Look::Hover));
    set.Add(QStringLiteral("up_check"), PictureKind::Png, Direction(true, Look::Active));
    set.Add(QStringLiteral("down_nr"), PictureKind::Png, Direction(false, Look::Normal));
    set.Add(QStringLiteral("down_ov"), PictureKind::Png, Direction(false, Look::Hover));
    set.Add(QStringLiteral("down_check"), PictureKind::Png, Direction(false, Look::Active));
    set.Add(QStringLiteral("color_select_nr"), PictureKind::Png, ColorSlot(false));
    set.Add(QStringLiteral("color_select_check"), PictureKind::Png, ColorSlot(true));
    set.Add(QStringLiteral("dpi_value"), PictureKind::Png, DpiValue());
}

} // namespace tarvik::skingen
