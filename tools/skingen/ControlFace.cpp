/*
 * Paints the two shared surfaces: a raised control face whose colours FaceColorsOf picks by Look,
 * and a recessed well. Both are two nested ChamferFill calls. The inner one is inset by one pixel
 * with its chamfer reduced by one, so the outer ring shows as a one-pixel rim.
 */
#include "ControlFace.h"

#include "SkinTheme.h"

namespace tarvik::skingen {

namespace {

struct FaceColors {
    QRgb rim;
    QRgb top;
    QRgb bottom;
    QRgb shine;  // first row inside the rim
    QRgb glow;   // last row inside the rim
};

FaceColors FaceColorsOf(Look look)
{
    switch (look) {
    case Look::Normal:
        return {theme::kEdge, theme::kRaisedLight, theme::kRaised, Mix(theme::kRaisedLight, 0xFFFFFFFF, 0.08),
                theme::kRaised};
    case Look::Hover:
        return {theme::kAccent, theme::kHoverLight, theme::kHover, Mix(theme::kHoverLight, 0xFFFFFFFF, 0.10),
                theme::kAccentDeep};
    case Look::Active:
        break;
    }
    // Active breaks out of the switch to reach this return, as would any Look value the switch
    // does not list.
    return {theme::kAccentBright, Mix(theme::kAccent, theme::kAccentDeep, 0.35), theme::kAccentDeep,
            theme::kAccentBright, theme::kAccentShade};
}

} // namespace

void PaintControlFace(SkinCanvas& canvas, const QRect& area, Look look, int cut)
{
    const FaceColors colors = FaceColorsOf(look);
    // Passing the rim colour twice makes the outer plate solid. The inner fill then covers all of
    // it except a one-pixel border.
    canvas.ChamferFill(area, cut, colors.rim, colors.rim);
    const QRect inner = area.adjusted(1, 1, -1, -1);
    // A cut of 1 or less gives a square-cornered inner plate; cut 4 gives an inner cut of 3.
    const int innerCut = cut > 1 ? cut - 1 : 0;
    canvas.ChamferFill(inner, innerCut, colors.top, colors.bottom);
    // The shine and glow rows start and end inside the inner chamfer, so they do not reach into
    // the cut corners.
    canvas.Hline(inner.left() + innerCut, inner.right() - innerCut, inner.top(), colors.shine);
    canvas.Hline(inner.left() + innerCut, inner.right() - innerCut, inner.bottom(), colors.glow);
}

void PaintWell(SkinCanvas& canvas, const QRect& area, int cut)
{
    canvas.ChamferFill(area, cut, theme::kEdgeDark, theme::kEdgeLight);
    canvas.ChamferFill(area.adjusted(1, 1, -1, -1), cut > 1 ? cut - 1 : 0, theme::kEdgeDark, theme::kWell);
}

} // namespace tarvik::skingen
