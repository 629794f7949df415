#include "PaletteArt.h"

#include "ControlFace.h"
#include "DialogChrome.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

#include <QColor>

#include <array>

namespace tarvik::skingen {

namespace {

using namespace geometry;

constexpr int kTitleHeight = 22;
constexpr int kFieldLightness = 128; // the hue field fades to this grey at its bottom row

// The 48 swatches, row by row: pure colours, their light tints, the hues in between, pastels,
// deep shades and a grey ramp ending in black (lighting off).
constexpr std::array<QRgb, kSwatchColumns * kSwatchRows> kSwatches{{
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8000FF, 0xFF00FF,
    0xFF6666, 0xFFB366, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x6680FF, 0xB380FF, 0xFF80FF,
    0xFF0060, 0xFFC000, 0x80FF00, 0x00FF80, 0x0080FF, 0x35A0DE, 0xC000FF, 0xFF40A0,
    0xFFC8C8, 0xFFE4C0, 0xFFFFD0, 0xD0FFD0, 0xD0FFFF, 0xC8D8FF, 0xE4D0FF, 0xFFD0F0,
    0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x400080, 0x800080,
    0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0xA0A0A0, 0x808080, 0x606060, 0x303030, 0x000000,
}};

// Hue runs from left to right; saturation falls from full at the top to none at the bottom, where
// every column reaches the same grey.
void PaintHueField(SkinCanvas& canvas)
{
    const QRect field = kPaletteA;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        const double fade = double(y - field.top()) / (field.height() - 1);
        for (int x = field.left(); x <= field.right(); ++x) {
            const double hue = double(x - field.left()) / field.width();
            const QColor color = QColor::fromHslF(float(hue), float(1.0 - fade), kFieldLightness / 255.0f);
            canvas.Pixel(x, y, color.rgba());
        }
    }
    canvas.Outline(field.adjusted(-1, -1, 1, 1), theme::kEdgeLight);
    canvas.Outline(field.adjusted(-2, -2, 2, 2), theme::kEdgeDark);
}

void PaintSwatches(SkinCanvas& canvas)
{
    const QRect grid = kPaletteB;
    canvas.Fill(grid.adjusted(0, 0, 1, 1), kPaletteGround);
    canvas.Outline(grid.adjusted(-1, -1, 2, 2), theme::kEdgeLight);
    canvas.Outline(grid.adjusted(-2, -2, 3, 3), theme::kEdgeDark);
    for (int row = 0; row < kSwatchRows; ++row) {
        for (int column = 0; column < kSwatchColumns; ++column) {
            const QRect swatch(kSwatchOrigin.x() + column * kSwatchStepX, kSwatchOrigin.y() + row * kSwatchStepY,
                               kSwatchSide, kSwatchSide);
            canvas.Fill(swatch, 0xFF000000 | kSwatches[static_cast<size_t>(row * kSwatchColumns + column)]);
        }
    }
}

// The preview seat and the three component wells with their R, G and B tags.
void PaintReadout(SkinCanvas& canvas)
{
    canvas.Outline(kPalettePreview.adjusted(-1, -1, 1, 1), theme::kEdgeLight);
    canvas.Outline(kPalettePreview.adjusted(-2, -2, 2, 2), theme::kEdgeDark);
    constexpr std::array<std::pair<const char*, QRgb>, 3> kComponents{
        {{"R", 0xFFFF5A5A}, {"G", 0xFF4CE08A}, {"B", 0xFF5AA8FF}}};
    constexpr int kFirstRow = 212;
    constexpr int kRowStep = 23;
    for (size_t index = 0; index < kComponents.size(); ++index) {
        const int top = kFirstRow + static_cast<int>(index) * kRowStep;
        PaintWell(canvas, QRect(QPoint(320, top), QPoint(372, top + 17)), 2);
        canvas.Text(QRect(306, top, 12, 18), QString::fromLatin1(kComponents[index].first), SkinFont(11),
                    kComponents[index].second);
    }
}

QImage PaletteFrame()
{
    SkinCanvas canvas(kPaletteFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight);
    PaintMark(canvas, QPoint(8, 6), 10);
    PaintHueField(canvas);
    PaintSwatches(canvas);
    PaintReadout(canvas);
    return canvas.GetImage();
}

} // namespace

void AddPalettePicture(PictureSet& set)
{
    set.Add(QStringLiteral("bitmap/287"), PictureKind::Pixels, PaletteFrame());
}

} // namespace tarvik::skingen
