// The colour palette dialog reads the colour of the pixel under a press inside two areas of its
// frame picture (bitmap 287) and ignores presses on 0x0F0F0F. These tests check the picture gives
// that reading its meaning: every swatch pixel is a choosable colour, every gap is exactly the
// ignored ground, and the hue field runs through the hues and fades to grey.

#include "platform/qt/QtPictureReader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <set>

namespace tarvik::test {
namespace {

// Compared against pixels after Rgb drops their alpha, so the picture's alpha never matters.
constexpr QRgb kGround = 0x0F0F0F;
// A QRect built from two corners includes both, so area A covers x 18 to 221 and y 26 to 269.
constexpr QRect kAreaA{QPoint{18, 26}, QPoint{221, 269}};
constexpr QRect kAreaB{QPoint{244, 26}, QPoint{472, 189}};
constexpr int kColumns = 8;
constexpr int kRows = 6;
constexpr int kSide = 20;

// Swatches repeat every 30 pixels across and 29 down and are 20 pixels square; column 1, row 2
// covers x 274 to 293 and y 84 to 103.
QRect Swatch(int column, int row)
{
    return QRect(244 + 30 * column, 26 + 29 * row, kSide, kSide);
}

QRgb Rgb(const QImage& image, int x, int y)
{
    // Masking to the low 24 bits keeps red, green and blue.
    return image.pixel(x, y) & 0xFFFFFF;
}

class PalettePickAreas : public testing::Test {
protected:
    // An ASSERT in SetUp skips the test body, so a wrongly sized picture never indexes pixels out
    // of range.
    void SetUp() override { ASSERT_EQ(palette.size(), QSize(500, 291)); }

    const QImage palette = ReadPicture(QStringLiteral(":/bitmap/287.pixels"));
};

TEST_F(PalettePickAreas, SwatchesAreSolidChoosableColors)
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRect area = Swatch(column, row);
            // The centre pixel is the reference that every pixel of the swatch must equal.
            const QRgb centre = Rgb(palette, area.center().x(), area.center().y());
            EXPECT_NE(centre, kGround) << "swatch " << column << "," << row;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    ASSERT_EQ(Rgb(palette, x, y), centre)
                        << "swatch " << column << "," << row << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(PalettePickAreas, SwatchesOfferFortyEightDifferentColors)
{
    std::set<QRgb> colors;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            colors.insert(Rgb(palette, Swatch(column, row).center().x(), Swatch(column, row).center().y()));
        }
    }
    // The set drops repeats, so it holds 48 colours only if every swatch centre differs.
    EXPECT_EQ(colors.size(), static_cast<size_t>(kColumns * kRows));
}

TEST_F(PalettePickAreas, GapsBetweenSwatchesAreExactlyTheIgnoredGround)
{
    for (int y = kAreaB.top(); y <= kAreaB.bottom(); ++y) {
        for (int x = kAreaB.left(); x <= kAreaB.right(); ++x) {
            // Uses the same pitch as Swatch: x = 264 gives (264 - 244) % 30 = 20, which is not
            // below 20, so it is a gap column.
            const bool onSwatch = (x - 244) % 30 < kSide && (y - 26) % 29 < kSide;
            if (!onSwatch) {
                ASSERT_EQ(Rgb(palette, x, y), kGround) << "gap at " << x << "," << y;
            }
        }
    }
}

TEST_F(PalettePickAreas, HueFieldNeverShowsTheIgnoredGround)
{
    for (int y = kAreaA.top(); y <= kAreaA.bottom(); ++y) {
        for (int x = kAreaA.left(); x <= kAreaA.right(); ++x) {
            ASSERT_NE(Rgb(palette, x, y), kGround) << "at " << x << "," << y;
        }
    }
}

TEST_F(PalettePickAreas, HueRunsLeftToRightAcrossTheTopRow)
{
    // Starting at -1 lets the first column pass the non-decreasing check.
    int previousHue = -1;
    for (int x = kAreaA.left(); x <= kAreaA.right(); ++x) {
        const QColor color = QColor::fromRgb(palette.pixel(x, kAreaA.top()));
        EXPECT_GT(color.hsvSaturation(), 240) << "at x " << x;
        EXPECT_GE(color.hsvHue(), previousHue) << "at x " << x;
        previousHue = color.hsvHue();
    }
    // The top row starts near hue 0 and ends above 340, so it runs once round the hue circle
    // without wrapping.
    EXPECT_LT(QColor::fromRgb(palette.pixel(kAreaA.left(), kAreaA.top())).hsvHue(), 10);
    EXPECT_GT(previousHue, 340);
}

TEST_F(PalettePickAreas, HueFieldFadesToGreyAtTheBottom)
{
    for (int x = kAreaA.left(); x <= kAreaA.right(); ++x) {
        const QColor top = QColor::fromRgb(palette.pixel(x, kAreaA.top()));
        const QColor middle = QColor::fromRgb(palette.pixel(x, kAreaA.center().y()));
        const QColor bottom = QColor::fromRgb(palette.pixel(x, kAreaA.bottom()));
        EXPECT_GT(top.hsvSaturation(), middle.hsvSaturation()) << "at x " << x;
        EXPECT_GT(middle.hsvSaturation(), bottom.hsvSaturation()) << "at x " << x;
        // A saturation under 8 of 255 leaves the bottom row close to grey.
        EXPECT_LT(bottom.hsvSaturation(), 8) << "at x " << x;
    }
}

} // namespace
} // namespace tarvik::test
