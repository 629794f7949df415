#include "PollingRateArt.h"

#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <array>

namespace tarvik::skingen {

namespace {

// The four buttons form a 2 x 2 square; the dial's centre is the square's centre.
struct RateButton {
    const char* name;
    const char* label;
    int column;
    int row;
};

constexpr std::array<RateButton, 4> kRateButtons{{{"125hz", "125", 0, 0},
                                                  {"1000hz", "1000", 1, 0},
                                                  {"250hz", "250", 0, 1},
                                                  {"500hz", "500", 1, 1}}};

constexpr int kSide = geometry::kPollingButton.width();
constexpr qreal kOuterRadius = 69.5;
constexpr qreal kInnerRadius = 37.0;
constexpr qreal kHubRadius = 34.0;
constexpr qreal kLabelOffset = 37.5; // along each axis from the centre: the ring's middle at 45 degrees
constexpr int kGap = 1;              // pixels left empty on each side of the dial's cross

// The button's quarter of the square, shrunk by `inset` on the two sides that meet the dial's cross.
QRect QuarterOf(const RateButton& button, int inset)
{
    const QRect quarter(button.column * kSide, button.row * kSide, kSide, kSide);
    return quarter.adjusted(button.column == 1 ? inset : 0, button.row == 1 ? inset : 0,
                            button.column == 0 ? -inset : 0, button.row == 0 ? -inset : 0);
}

QPainterPath RectPath(const QRect& area)
{
    QPainterPath path;
    path.addRect(area);
    return path;
}

// The dial is drawn whole around the square's centre, then the button's quarter is cut out.
QImage DrawRateButton(const RateButton& button, bool lit)
{
    const QPointF centre(kSide, kSide);
    SkinCanvas dial(QSize(2 * kSide, 2 * kSide));
    const QPainterPath clip = RectPath(QuarterOf(button, kGap));

    // The hub: a dark disc with a thin rim, the same in every look so it reads as one piece.
    QPainterPath hub;
    hub.addEllipse(centre, kHubRadius, kHubRadius);
    dial.FillPath(hub.intersected(clip), theme::kEdge);
    QPainterPath hubFace;
    hubFace.addEllipse(centre, kHubRadius - 1.5, kHubRadius - 1.5);
    QRadialGradient hubShade(centre, kHubRadius);
    hubShade.setColorAt(0.0, QColor::fromRgba(theme::kWell));
    hubShade.setColorAt(1.0, QColor::fromRgba(theme::kEdgeDark));
    dial.FillPath(hubFace.intersected(clip), QBrush(hubShade));

    // The ring segment.
    QPainterPath ring;
    ring.addEllipse(centre, kOuterRadius, kOuterRadius);
    QPainterPath hole;
    hole.addEllipse(centre, kInnerRadius, kInnerRadius);
    const QPainterPath segment = ring.subtracted(hole).intersected(clip);
    QPainterPath face;
    face.addEllipse(centre, kOuterRadius - 1.5, kOuterRadius - 1.5);
    QPainterPath faceHole;
    faceHole.addEllipse(centre, kInnerRadius + 1.5, kInnerRadius + 1.5);
    const QPainterPath segmentFace = face.subtracted(faceHole).intersected(RectPath(QuarterOf(button, kGap + 1)));

    QRadialGradient shade(centre, kOuterRadius);
    shade.setColorAt(kInnerRadius / kOuterRadius, QColor::fromRgba(lit ? theme::kAccentDeep : theme::kRaised));
    shade.setColorAt(1.0, QColor::fromRgba(lit ? theme::kAccent : theme::kRaisedLight));
    dial.FillPath(segment, lit ? theme::kAccentBright : theme::kEdgeLight);
    dial.FillPath(segmentFace, QBrush(shade));

    // Three ticks on the rim, as on a rotary switch.
    const qreal start = button.row == 0 ? (button.column == 0 ? 90.0 : 0.0) : (button.column == 0 ? 180.0 : 270.0);
    for (int tick = 1; tick <= 3; ++tick) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(-(start + tick * 22.5));
        QPainterPath mark;
        mark.addRect(QRectF(kOuterRadius - 6, -0.6, 3.5, 1.2));
        dial.FillPath(turn.map(mark), lit ? theme::kAccentBright : theme::kEdgeLight);
    }

    const QPointF labelCentre(centre.x() + (button.column == 0 ? -kLabelOffset : kLabelOffset),
                              centre.y() + (button.row == 0 ? -kLabelOffset : kLabelOffset));
    const QRect labelBox(int(labelCentre.x()) - 24, int(labelCentre.y()) - 9, 48, 18);
    dial.ShadowText(labelBox, QString::fromLatin1(button.label), SkinFont(13),
                    lit ? theme::kTextWhite : theme::kTextGrey, lit ? theme::kAccentNight : theme::kEdgeDark);
    return dial.GetImage().copy(QuarterOf(button, 0));
}

} // namespace

void AddPollingRatePictures(PictureSet& set)
{
    for (const RateButton& button : kRateButtons) {
        const QString name = QString::fromLatin1(button.name);
        set.Add(name + QStringLiteral("_nr"), PictureKind::Png, DrawRateButton(button, false));
        set.Add(name + QStringLiteral("_dn"), PictureKind::Png, DrawRateButton(button, true));
    }
}

} // namespace tarvik::skingen
