/*
 * Draws the sleep-time selector, a half disc split into wedges that run from kFanCentre to
 * consecutive points of kFanRim, one picture per minute value. SleepFan paints in layers: gradient
 * wedges, dark spokes, rim segments, number labels, then the hub and base line. Each wedge's
 * colours come from comparing its index with the selected one: earlier wedges are dim accent, the
 * selected one bright, later ones neutral. AddSleepFanPictures maps minutes 3 .. 10 to wedges 0 ..
 * 7.
 */
#include "SleepFanArt.h"

#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace tarvik::skingen {

namespace {

using geometry::kFanCentre;
using geometry::kFanRim;

// Nine rim points give eight wedges, one per value from 3 to 10 minutes.
constexpr int kWedges = static_cast<int>(kFanRim.size()) - 1;
constexpr qreal kLabelReach = 0.70; // labels sit at this fraction of the way from centre to rim
constexpr qreal kHubRadius = 14.0;

QPainterPath Wedge(int index)
{
    QPainterPath path;
    path.moveTo(kFanCentre);
    path.lineTo(kFanRim[static_cast<size_t>(index)]);
    path.lineTo(kFanRim[static_cast<size_t>(index) + 1]);
    path.closeSubpath();
    return path;
}

QPointF LabelCentre(int index)
{
    const QPointF rimMiddle = (QPointF(kFanRim[static_cast<size_t>(index)]) +
                               QPointF(kFanRim[static_cast<size_t>(index) + 1])) / 2.0;
    // For wedge 0 the rim middle is 5,61; the offset from the centre 70,71 is -65,-10, which
    // scaled by 0.7 places the label at 24.5,64.
    return QPointF(kFanCentre) + (rimMiddle - QPointF(kFanCentre)) * kLabelReach;
}

// A crescent moon in the hub: the fan sets when the mouse goes to sleep.
void PaintHub(SkinCanvas& canvas)
{
    // Adding 0.5 puts the hub's centre in the middle of the centre pixel.
    const QPointF centre(kFanCentre.x() + 0.5, kFanCentre.y() + 0.5);
    // Three shrinking discs give a dark outer edge, a lighter ring and a recessed face.
    canvas.Disc(centre, kHubRadius + 1.5, theme::kEdgeDark);
    canvas.Disc(centre, kHubRadius, theme::kEdge);
    canvas.Disc(centre, kHubRadius - 1.2, theme::kWell);
    QPainterPath moon;
    moon.addEllipse(QPointF(centre.x() - 1, centre.y() - 5), 5.5, 5.5);
    QPainterPath bite;
    bite.addEllipse(QPointF(centre.x() + 1.8, centre.y() - 7), 4.6, 4.6);
    // Subtracting the offset circle from the moon circle leaves a crescent.
    canvas.FillPath(moon.subtracted(bite), theme::kGlyphLight);
}

QImage SleepFan(int selectedWedge)
{
    SkinCanvas canvas(geometry::kSleepFan);
    for (int index = 0; index < kWedges; ++index) {
        const QPainterPath shape = Wedge(index);
        if (index == selectedWedge) {
            // Each gradient runs outward from the fan centre with radius 66, so colour changes
            // with distance from the hub rather than along the wedge.
            QRadialGradient glow(QPointF(kFanCentre), 66.0);
            glow.setColorAt(0.2, QColor::fromRgba(theme::kAccentDeep));
            glow.setColorAt(1.0, QColor::fromRgba(theme::kAccentBright));
            canvas.FillPath(shape, QBrush(glow));
        } else if (index < selectedWedge) {
            QRadialGradient dim(QPointF(kFanCentre), 66.0);
            dim.setColorAt(0.2, QColor::fromRgba(theme::kAccentNight));
            dim.setColorAt(1.0, QColor::fromRgba(theme::kAccentShade));
            canvas.FillPath(shape, QBrush(dim));
        } else {
            QRadialGradient rest(QPointF(kFanCentre), 66.0);
            rest.setColorAt(0.2, QColor::fromRgba(theme::kRaised));
            rest.setColorAt(1.0, QColor::fromRgba(theme::kRaisedLight));
            canvas.FillPath(shape, QBrush(rest));
        }
    }
    // Spokes between the wedges and a rim along the outer edges.
    for (int index = 0; index <= kWedges; ++index) {
        QPainterPath spoke;
        spoke.moveTo(kFanCentre);
        spoke.lineTo(kFanRim[static_cast<size_t>(index)]);
        canvas.StrokePath(spoke, theme::kEdgeDark, 1.6);
    }
    for (int index = 0; index < kWedges; ++index) {
        QPainterPath rim;
        rim.moveTo(kFanRim[static_cast<size_t>(index)]);
        rim.lineTo(kFanRim[static_cast<size_t>(index) + 1]);
        canvas.StrokePath(rim,
                          index == selectedWedge ? theme::kTextWhite
                                                 : (index < selectedWedge ? theme::kAccentDeep : theme::kEdgeLight),
                          1.2);
    }
    for (int index = 0; index < kWedges; ++index) {
        const QPointF at = LabelCentre(index);
        // A 20 by 12 box centred on the truncated label point, into which the number is centred.
        const QRect box(int(at.x()) - 10, int(at.y()) - 6, 20, 12);
        const bool lit = index == selectedWedge;
        canvas.ShadowText(box, QString::number(geometry::kFirstSleepMinutes + index), SkinFont(9),
                        lit ? theme::kTextWhite : (index < selectedWedge ? theme::kAccentBright : theme::kGlyph),
                        lit ? theme::kAccentDeep : theme::kEdgeDark);
    }
    // The hub is painted after the spokes so it covers the point where they all meet.
    PaintHub(canvas);
    // A base line closing the half disc.
    canvas.Hline(kFanRim.front().x(), kFanRim.back().x(), kFanCentre.y() + 1, theme::kEdgeLight);
    return canvas.GetImage();
}

} // namespace

void AddSleepFanPictures(PictureSet& set)
{
    for (int minutes = geometry::kFirstSleepMinutes; minutes <= geometry::kLastSleepMinutes; ++minutes) {
        // The minute value fills the name, giving paths such as power_manage_3min.
        set.Add(QStringLiteral("power_manage_%1min").arg(minutes), PictureKind::Png,
                SleepFan(minutes - geometry::kFirstSleepMinutes));
    }
}

} // namespace tarvik::skingen
