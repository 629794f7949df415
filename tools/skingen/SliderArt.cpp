#include "SliderArt.h"

#include "SkinCanvas.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QRadialGradient>

namespace tarvik::skingen {

namespace {

// A three-row groove: shadow, a lit core that warms up from left to right, and a lit lower lip.
QImage SliderTrack(bool accent)
{
    SkinCanvas canvas(geometry::kSliderBar);
    const int right = geometry::kSliderBar.width() - 1;
    canvas.Hline(0, right, 0, theme::kEdgeDark);
    canvas.GradientAcross(QRect(0, 1, right + 1, 1), accent ? theme::kAccentShade : theme::kEdge,
                          accent ? theme::kAccent : theme::kGlyph);
    canvas.Hline(0, right, 2, theme::kEdgeLight);
    canvas.Pixel(0, 1, theme::kEdgeDark);
    canvas.Pixel(right, 1, theme::kEdgeDark);
    return canvas.GetImage();
}

QImage SliderThumb()
{
    SkinCanvas canvas(geometry::kSliderThumb);
    const QPointF centre(6.5, 6.5);
    canvas.Disc(centre, 6.5, theme::kEdgeDark);
    canvas.Disc(centre, 5.6, theme::kAccentBright);
    QRadialGradient face(QPointF(5.5, 5.0), 5.5);
    face.setColorAt(0.0, QColor::fromRgba(theme::kTextWhite));
    face.setColorAt(1.0, QColor::fromRgba(theme::kGlyphLight));
    QPainterPath inner;
    inner.addEllipse(centre, 4.2, 4.2);
    canvas.FillPath(inner, QBrush(face));
    canvas.Disc(centre, 1.6, theme::kAccent);
    return canvas.GetImage();
}

// The background of a DPI level bar: a slim recessed channel with a tick every 12 rows.
QImage DpiBarBackground()
{
    const QSize size = geometry::kDpiBar;
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    canvas.Fill(area, theme::kEdgeDark);
    canvas.Fill(area.adjusted(1, 1, -1, -1), theme::kWell);
    canvas.Vline(area.right(), 1, area.bottom(), theme::kEdge);
    canvas.Hline(1, area.right(), area.bottom(), theme::kEdge);
    for (int y = area.bottom() - 12; y > 2; y -= 12) {
        canvas.Hline(2, area.right() - 2, y, theme::kRaisedLight);
    }
    return canvas.GetImage();
}

// The fill of a DPI level bar; the program shows its lower part, so it deepens toward the bottom
// and brightens toward the top: high resolutions glow.
QImage DpiBarFill()
{
    const QSize size = geometry::kDpiBar;
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    canvas.Gradient(area, theme::kAccentBright, theme::kAccentDeep);
    canvas.Gradient(QRect(0, 0, 1, size.height()), theme::kAccent, theme::kAccentShade);
    canvas.Gradient(QRect(area.right(), 0, 1, size.height()), theme::kAccent, theme::kAccentShade);
    canvas.Gradient(QRect(2, 0, 2, size.height()), theme::kTextWhite, theme::kAccent);
    for (int y = area.bottom() - 12; y > 2; y -= 12) {
        canvas.Hline(1, area.right() - 1, y, WithAlpha(theme::kAccentNight, 255));
    }
    return canvas.GetImage();
}

} // namespace

void AddSliderPictures(PictureSet& set)
{
    set.Add(QStringLiteral("Slider_bar"), PictureKind::Png, SliderTrack(true));
    set.Add(QStringLiteral("Slider_bar2"), PictureKind::Png, SliderTrack(false));
    set.Add(QStringLiteral("Slider_Circle"), PictureKind::Png, SliderThumb());
    set.Add(QStringLiteral("mouse/dpi_bar_1"), PictureKind::Png, DpiBarBackground());
    set.Add(QStringLiteral("mouse/dpi_bar_2"), PictureKind::Png, DpiBarFill());
}

} // namespace tarvik::skingen
