#include "ToggleArt.h"

#include "ControlFace.h"
#include "Glyphs.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

namespace tarvik::skingen {

namespace {

// Check boxes and radios are small: their resting rim is lighter than other edges to stay visible.
const QRgb kRestingRim = mix(theme::kEdgeLight, theme::kGlyph, 0.45);

QImage checkBox(QSize size, Look look)
{
    SkinCanvas canvas(size);
    const QRect area = canvas.rect();
    const int cut = size.width() > 12 ? 2 : 1;
    switch (look) {
    case Look::Normal:
        canvas.ChamferFill(area, cut, kRestingRim, kRestingRim);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut - 1, theme::kEdgeDark, theme::kWell);
        break;
    case Look::Hover:
        canvas.ChamferFill(area, cut, theme::kAccent, theme::kAccent);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut - 1, theme::kAccentNight, theme::kAccentShade);
        break;
    case Look::Active:
        canvas.ChamferFill(area, cut, theme::kAccentBright, theme::kAccentBright);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut - 1, theme::kAccent, theme::kAccentDeep);
        glyphs::check(canvas, QPoint(2, 2), size.width() - 4, theme::kTextWhite);
        break;
    }
    return canvas.image();
}

QImage radio(Look look)
{
    SkinCanvas canvas(geometry::kRadio);
    const QPointF centre(7.5, 7.5);
    const QRgb rim = look == Look::Normal ? kRestingRim : (look == Look::Hover ? theme::kAccent : theme::kAccentBright);
    canvas.Disc(centre, 7.5, rim);
    canvas.Disc(centre, 6.2, look == Look::Hover ? theme::kAccentNight : theme::kEdgeDark);
    if (look == Look::Active) {
        canvas.Disc(centre, 4.0, theme::kAccent);
        canvas.Disc(centre, 2.2, theme::kAccentBright);
    }
    return canvas.image();
}

// Direction radios of the lighting section: a plate with an arrow up or down.
QImage direction(bool up, Look look)
{
    SkinCanvas canvas(geometry::kDirection);
    PaintControlFace(canvas, canvas.rect(), look, 2);
    const QRgb arrow = look == Look::Normal ? theme::kGlyphLight : theme::kTextWhite;
    const QPoint centre(geometry::kDirection.width() / 2, geometry::kDirection.height() / 2);
    if (up) {
        glyphs::ChevronUp(canvas, centre, 11, arrow);
    } else {
        glyphs::ChevronDown(canvas, centre, 11, arrow);
    }
    return canvas.image();
}

// The frame around a lighting colour slot; the program fills the middle with the colour.
QImage colorSlot(bool selected)
{
    SkinCanvas canvas(geometry::kColorSlot);
    const QRect area = canvas.rect();
    if (selected) {
        canvas.fill(area, theme::kAccentBright);
        canvas.outline(area.adjusted(1, 1, -1, -1), theme::kTextWhite);
        canvas.outline(area.adjusted(2, 2, -2, -2), theme::kEdgeDark);
    } else {
        canvas.fill(area, theme::kEdge);
        canvas.outline(area, theme::kEdgeLight);
        canvas.outline(area.adjusted(2, 2, -2, -2), theme::kEdgeDark);
    }
    const int ring = geometry::kColorSlotRing;
    canvas.fill(area.adjusted(ring, ring, -ring, -ring), theme::kWell);
    return canvas.image();
}

// The ground under a DPI level's value label. The value is often wider than the label, so the
// picture is only a short accent underline that any text width sits on cleanly.
QImage dpiValue()
{
    const QSize size = geometry::kDpiValue;
    SkinCanvas canvas(size);
    canvas.GradientAcross(QRect(3, size.height() - 1, size.width() - 6, 1), theme::kAccentShade, theme::kAccentDeep);
    return canvas.image();
}

} // namespace

void AddTogglePictures(PictureSet& set)
{
    set.add(QStringLiteral("check_nr"), PictureKind::Png, checkBox(geometry::kCheck, Look::Normal));
    set.add(QStringLiteral("check_ov"), PictureKind::Png, checkBox(geometry::kCheck, Look::Hover));
    set.add(QStringLiteral("check_dn"), PictureKind::Png, checkBox(geometry::kCheck, Look::Active));
    set.add(QStringLiteral("check_button_dpi_nr"), PictureKind::Png, checkBox(geometry::kDpiCheck, Look::Normal));
    set.add(QStringLiteral("check_button_dpi_ov"), PictureKind::Png, checkBox(geometry::kDpiCheck, Look::Hover));
    set.add(QStringLiteral("check_button_dpi_dn"), PictureKind::Png, checkBox(geometry::kDpiCheck, Look::Active));
    set.add(QStringLiteral("radio_nr"), PictureKind::Png, radio(Look::Normal));
    set.add(QStringLiteral("radio_ov"), PictureKind::Png, radio(Look::Hover));
    set.add(QStringLiteral("radio_dn"), PictureKind::Png, radio(Look::Active));
    set.add(QStringLiteral("up_nr"), PictureKind::Png, direction(true, Look::Normal));
    set.add(QStringLiteral("up_ov"), PictureKind::Png, direction(true, Look::Hover));
    set.add(QStringLiteral("up_check"), PictureKind::Png, direction(true, Look::Active));
    set.add(QStringLiteral("down_nr"), PictureKind::Png, direction(false, Look::Normal));
    set.add(QStringLiteral("down_ov"), PictureKind::Png, direction(false, Look::Hover));
    set.add(QStringLiteral("down_check"), PictureKind::Png, direction(false, Look::Active));
    set.add(QStringLiteral("color_select_nr"), PictureKind::Png, colorSlot(false));
    set.add(QStringLiteral("color_select_check"), PictureKind::Png, colorSlot(true));
    set.add(QStringLiteral("dpi_value"), PictureKind::Png, dpiValue());
}

} // namespace tarvik::skingen
