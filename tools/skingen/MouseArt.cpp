/*
 * Draws the top view of the mouse and the number badges, and adds them to the set as PNGs under
 * "mouse/". MousePicture uses one antialiased QPainter and paints in layers: halo, shell, button
 * deck and sheen, seams, outline, creases and rear lighting strips, emblem, wheel, then the small
 * keys. Each layer covers the ones before it. The save/restore pairs stop each clip path from
 * reaching later layers. Shapes come from mouse_shape in the picture's own coordinates.
 * NumberBadge produces the resting, dimmed and lit badge looks.
 */
#include "MouseArt.h"

#include "MouseShape.h"
#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace tarvik::skingen {

namespace {

constexpr int kButtonsWithMarker = 7;
constexpr int kSerialNumbers = 9;
constexpr int kDisabledNumber = 9;
constexpr qreal kStripStart = 215.0; // the lighting strips fade in from here ...
constexpr qreal kStripFull = 290.0;  // ... to full strength here

// Keeps the alpha byte, so colours built with WithAlpha reach the painter translucent.
QColor Color(QRgb value)
{
    return QColor::fromRgba(value);
}

void PaintKey(QPainter& painter, const QPainterPath& key)
{
    // The 2-pixel dark stroke reaches one pixel outside the path. The second pass fills the inside
    // and draws a 1-pixel light line on the path, leaving a dark rim around a lit edge.
    painter.setPen(QPen(Color(theme::kEdgeDark), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(key);
    QLinearGradient face(key.boundingRect().topLeft(), key.boundingRect().bottomLeft());
    face.setColorAt(0.0, Color(0xFF2C3340));
    face.setColorAt(1.0, Color(0xFF171B22));
    painter.setPen(QPen(Color(theme::kEdgeLight), 1.0));
    painter.setBrush(face);
    painter.drawPath(key);
}

QImage MousePicture()
{
    SkinCanvas canvas(geometry::kMouse);
    QPainter painter(&canvas.GetImage());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = mouse_shape::Body();

    // Accent glow around the shell, as from the mouse's own lighting.
    for (int halo = 4; halo >= 1; --halo) {
        // Pens of 8, 6, 4 and 2 pixels with alpha 22, 44, 66 and 88. Wider, fainter strokes come
        // first, so the glow gets stronger toward the rim. Their inner halves are covered by the
        // shell fill that follows.
        painter.setPen(QPen(Color(WithAlpha(theme::kAccent, 22 * (5 - halo))), halo * 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(body);
    }

    // The shell: darker at the flanks, lighter along the spine.
    QLinearGradient shell(0, 0, geometry::kMouse.width(), 0);
    shell.setColorAt(0.0, Color(0xFF0B0E13));
    shell.setColorAt(0.5, Color(0xFF1C212B));
    shell.setColorAt(1.0, Color(0xFF0B0E13));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shell);
    painter.drawPath(body);

    // The button deck is a separate, slightly lighter plate with a sheen near the front.
    QLinearGradient deck(0, 0, geometry::kMouse.width(), 0);
    deck.setColorAt(0.0, Color(0xFF11151B));
    deck.setColorAt(0.5, Color(0xFF262C37));
    deck.setColorAt(1.0, Color(0xFF11151B));
    painter.setBrush(deck);
    painter.drawPath(mouse_shape::ButtonDeck());
    QRadialGradient sheen(QPointF(107.5, 40), 90);
    sheen.setColorAt(0.0, Color(WithAlpha(0xFFFFFFFF, 26)));
    sheen.setColorAt(1.0, Color(WithAlpha(0xFFFFFFFF, 0)));
    painter.setBrush(sheen);
    painter.drawPath(mouse_shape::ButtonDeck());

    // Seams, clipped to the shell.
    painter.save();
    // Clipped because the deck-end seam runs from x 0 to the full width, past the body's sides.
    painter.setClipPath(body);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Color(theme::kEdgeDark), 2.5));
    painter.drawPath(mouse_shape::Seams());
    painter.setPen(QPen(Color(WithAlpha(theme::kEdgeLight, 150)), 1.0));
    // A lighter copy 1.5 pixels below the dark seam makes it look cut in.
    painter.drawPath(mouse_shape::Seams().translated(0, 1.5));
    painter.restore();

    // The outline of the shell.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Color(theme::kEdgeLight), 1.2));
    painter.drawPath(body);

    // Creases on the palm rest: a dark cut with a lit edge beside it.
    painter.save();
    // This clip stays on through the lighting strips and ends at the restore below, before the
    // emblem. Because the strokes follow the body's outline, only their inner halves show.
    painter.setClipPath(body);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Color(theme::kEdgeDark), 1.5));
    painter.drawPath(mouse_shape::PanelLines());
    painter.setPen(QPen(Color(WithAlpha(theme::kEdgeLight, 110)), 1.0));
    painter.drawPath(mouse_shape::PanelLines().translated(1.2, 0));

    // Lighting strips along the rear flanks, glowing inward from the rim and fading in toward
    // the front.
    const auto strip = [](int alpha) {
        // A vertical gradient with default pad spread: alpha 0 above y 215 and full strength from
        // y 290 down. The strips therefore light only the rear of the flanks.
        QLinearGradient fade(0, kStripStart, 0, kStripFull);
        fade.setColorAt(0.0, Color(WithAlpha(theme::kAccent, 0)));
        fade.setColorAt(1.0, Color(WithAlpha(theme::kAccentBright, alpha)));
        return QBrush(fade);
    };
    for (int glow = 5; glow >= 1; --glow) {
        // Widths 10 down to 2 with alpha 34, 68, 102, 136 and 170. The 1.5-pixel line at full
        // alpha then marks the rim.
        painter.setPen(QPen(strip(34 * (6 - glow)), glow * 2.0));
        painter.drawPath(body);
    }
    painter.setPen(QPen(strip(255), 1.5));
    painter.drawPath(body);
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color(WithAlpha(theme::kAccent, 60)));
    // A faint accent copy one pixel lower gives the emblem a drop shadow. The gradient starts at
    // the emblem's top row, 282.
    painter.drawPath(mouse_shape::Emblem().translated(0, 1));
    QLinearGradient emblemShade(0, 282, 0, 330);
    emblemShade.setColorAt(0.0, Color(theme::kAccentBright));
    emblemShade.setColorAt(1.0, Color(theme::kAccentDeep));
    painter.setBrush(emblemShade);
    painter.drawPath(mouse_shape::Emblem());

    // Wheel in its slot, with ridges and lit edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color(theme::kEdgeDark));
    painter.drawPath(mouse_shape::WheelSlot());
    const QPainterPath wheel = mouse_shape::Wheel();
    const QRectF tyreBox = wheel.boundingRect();
    QLinearGradient tyre(tyreBox.left(), 0, tyreBox.right(), 0);
    tyre.setColorAt(0.0, Color(0xFF15191F));
    tyre.setColorAt(0.5, Color(0xFF3A4250));
    tyre.setColorAt(1.0, Color(0xFF15191F));
    painter.setBrush(tyre);
    painter.drawPath(wheel);
    painter.save();
    painter.setClipPath(wheel);
    painter.setPen(QPen(Color(0xFF0E1116), 1.0));
    // A 50-pixel wheel gets ridges at top + 3, 7, …, 47, which is 12 lines. The clip keeps them to
    // the wheel's rounded shape.
    for (qreal y = tyreBox.top() + 3; y < tyreBox.bottom(); y += 4) {
        painter.drawLine(QPointF(tyreBox.left(), y), QPointF(tyreBox.right(), y));
    }
    painter.restore();
    painter.setPen(QPen(Color(theme::kAccent), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The slot is outlined after the wheel, so the accent edge stays on top.
    painter.drawPath(mouse_shape::WheelSlot());

    // The smaller keys.
    PaintKey(painter, mouse_shape::DpiButton());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color(theme::kAccentBright));
    // The DPI key's indicator light.
    const QRectF dpiKey = mouse_shape::DpiButton().boundingRect();
    // A 10 x 2 bar centred across the key, with its top 4.5 pixels above the key's bounding
    // bottom.
    painter.drawRoundedRect(QRectF(dpiKey.center().x() - 5, dpiKey.bottom() - 4.5, 10, 2), 1, 1);
    PaintKey(painter, mouse_shape::FrontSideButton());
    PaintKey(painter, mouse_shape::SideButtonForward());
    PaintKey(painter, mouse_shape::SideButtonBack());
    // Ends the painter before its image is returned.
    painter.end();
    return canvas.GetImage();
}

// A number badge: the resting ones label the button rows, the lit ones mark a button on the mouse.
QImage NumberBadge(int number, bool lit, bool dimmed)
{
    SkinCanvas canvas(geometry::kNumberBadge);
    const QRect area = canvas.GetRect();
    if (lit) {
        // Three nested chamfer fills, each one pixel in with a smaller chamfer (4, 3, 2): a dark
        // rim, a bright ring and a gradient face.
        canvas.ChamferFill(area, 4, theme::kEdgeDark, theme::kEdgeDark);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), 3, theme::kAccentBright, theme::kAccentBright);
        canvas.ChamferFill(area.adjusted(2, 2, -2, -2), 2, theme::kAccent, theme::kAccentDeep);
    } else {
        canvas.ChamferFill(area, 4, dimmed ? theme::kEdge : theme::kEdgeLight, dimmed ? theme::kEdge : theme::kEdgeLight);
        canvas.ChamferFill(area.adjusted(1, 1, -1, -1), 3, theme::kRaisedLight, theme::kWell);
        // A 1-pixel bar in column 1, from row 5 to height - 6, accent unless dimmed.
        canvas.Fill(QRect(1, 5, 1, area.height() - 10), dimmed ? theme::kEdge : theme::kAccent);
    }
    const QRgb digit = lit ? theme::kTextWhite : (dimmed ? theme::kGlyph : theme::kGlyphLight);
    // The text box starts one pixel right, past the left rim.
    canvas.Text(area.adjusted(1, 0, 0, 0), QString::number(number), SkinFont(12), digit);
    return canvas.GetImage();
}

} // namespace

void AddMousePictures(PictureSet& set)
{
    set.Add(QStringLiteral("mouse/mouse_nr"), PictureKind::Png, MousePicture());
    // Badges 1 to 9 in the resting look; only badge 9 is dimmed.
    for (int number = 1; number <= kSerialNumbers; ++number) {
        set.Add(QStringLiteral("mouse/serial_number%1").arg(number), PictureKind::Png,
                NumberBadge(number, false, number == kDisabledNumber));
    }
    for (int number = 1; number <= kButtonsWithMarker; ++number) {
        set.Add(QStringLiteral("mouse/number%1").arg(number), PictureKind::Png, NumberBadge(number, true, false));
    }
    // Added after the loop, so the lit set holds 1 to 7 and 9 but never 8.
    set.Add(QStringLiteral("mouse/number%1").arg(kDisabledNumber), PictureKind::Png,
            NumberBadge(kDisabledNumber, true, false));
}

} // namespace tarvik::skingen
