#include "MouseShape.h"

#include "SkinGeometry.h"

#include <QTransform>

namespace tarvik::skingen::mouse_shape {

namespace {

constexpr qreal kAxis = 107.5; // the body is symmetric about this column
constexpr qreal kDeckEnd = 178.0; // where the main buttons meet the palm rest, at the flanks
constexpr qreal kDeckEndMiddle = 166.0;

QPainterPath Mirrored(const QPainterPath& leftHalf)
{
    QTransform flip;
    flip.translate(2 * kAxis, 0);
    flip.scale(-1, 1);
    return flip.map(leftHalf);
}

QPainterPath Pill(const QRectF& area, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

// The keys are placed under the markers the window draws for their buttons (1 .. 7), so a marker
// always lands on its own key.
QPointF MarkerCentre(int button)
{
    const QPoint at = geometry::kMarkerAt[static_cast<size_t>(button - 1)] - geometry::kMouseAt;
    return QPointF(at) + QPointF(geometry::kNumberBadge.width() / 2.0, geometry::kNumberBadge.height() / 2.0);
}

QPainterPath KeyAt(QPointF centre, QSizeF size, qreal radius)
{
    return Pill(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()),
                radius);
}

constexpr int kWheelButton = 3;
constexpr int kForwardButton = 4;
constexpr int kBackButton = 5;
constexpr int kDpiButton = 6;
constexpr int kFrontSideButton = 7;
constexpr QSizeF kWheel{18, 50};
constexpr QSizeF kWheelSlot{26, 62};
constexpr QSizeF kSideKey{17, 37};

} // namespace

QPainterPath Body()
{
    QPainterPath left;
    left.moveTo(kAxis, 5);
    left.cubicTo(80, 3, 52, 6, 34, 17);
    left.cubicTo(19, 28, 10, 55, 8, 90);
    left.cubicTo(6, 130, 4, 180, 6, 225);
    left.cubicTo(8, 290, 16, 338, 40, 366);
    left.cubicTo(60, 388, 88, 394, kAxis, 394);
    left.lineTo(kAxis, 5);
    left.closeSubpath();
    return left.united(Mirrored(left)).simplified();
}

QPainterPath ButtonDeck()
{
    QPainterPath front;
    front.moveTo(0, 0);
    front.lineTo(2 * kAxis, 0);
    front.lineTo(2 * kAxis, kDeckEnd);
    front.quadTo(kAxis, kDeckEndMiddle - (kDeckEnd - kDeckEndMiddle), 0, kDeckEnd);
    front.closeSubpath();
    return Body().intersected(front);
}

// The wheel and the DPI key stay on the body's axis; only their height follows the markers.
QPainterPath WheelSlot()
{
    return KeyAt(QPointF(kAxis, MarkerCentre(kWheelButton).y() + 6), kWheelSlot, 9);
}

QPainterPath Wheel()
{
    return KeyAt(QPointF(kAxis, MarkerCentre(kWheelButton).y() + 6), kWheel, 7);
}

QPainterPath DpiButton()
{
    return KeyAt(QPointF(kAxis, MarkerCentre(kDpiButton).y()), QSizeF(20, 22), 5);
}

QPainterPath FrontSideButton()
{
    return KeyAt(MarkerCentre(kFrontSideButton), QSizeF(19, 27), 8);
}

QPainterPath SideButtonForward()
{
    return KeyAt(MarkerCentre(kForwardButton) - QPointF(1, 0), kSideKey, 7);
}

QPainterPath SideButtonBack()
{
    return KeyAt(MarkerCentre(kBackButton) - QPointF(1, 0), kSideKey, 7);
}

QPainterPath Seams()
{
    QPainterPath path;
    const QRectF slot = WheelSlot().boundingRect();
    path.moveTo(kAxis, 6);
    path.lineTo(kAxis, slot.top());
    path.moveTo(kAxis, slot.bottom());
    path.lineTo(kAxis, DpiButton().boundingRect().top());
    path.moveTo(0, kDeckEnd);
    path.quadTo(kAxis, kDeckEndMiddle - (kDeckEnd - kDeckEndMiddle), 2 * kAxis, kDeckEnd);
    return path;
}

QPainterPath PanelLines()
{
    // Two creases running from the button seam toward the tail, the stealth look of the shell.
    QPainterPath left;
    left.moveTo(46, 190);
    left.cubicTo(52, 250, 66, 310, 92, 372);
    QPainterPath both = left;
    both.addPath(Mirrored(left));
    return both;
}

QPainterPath Emblem()
{
    // Two nested chevrons pointing forward.
    QPainterPath path;
    const qreal top = 282;
    for (int chevron = 0; chevron < 2; ++chevron) {
        const qreal y = top + chevron * 16;
        QPainterPath shape;
        shape.moveTo(kAxis, y);
        shape.lineTo(kAxis + 22, y + 18);
        shape.lineTo(kAxis + 22, y + 25);
        shape.lineTo(kAxis, y + 7);
        shape.lineTo(kAxis - 22, y + 25);
        shape.lineTo(kAxis - 22, y + 18);
        shape.closeSubpath();
        path.addPath(shape);
    }
    return path;
}

} // namespace tarvik::skingen::mouse_shape
