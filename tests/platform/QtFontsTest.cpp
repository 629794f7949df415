/*
 * Tests the font arithmetic and Qt font building. This covers the em size that fits a face's whole
 * cell into a height, and the stretch that gives the average character a width. It also checks
 * that fonts made by ToQFont measure, cover characters and draw bold as expected. The fixture
 * registers fallback fonts before each test, since the face tests need the named faces to resolve.
 */
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <gtest/gtest.h>

#include <string>

namespace tarvik {
namespace {

// Tahoma's measures in design units: em 2048, Windows ascent 2049 and descent 423, average width
// 1226.
constexpr FaceMeasures kTahoma{2048, 2049 + 423, 1226};
// A face whose cell is its em, as the Chinese system face has.
constexpr FaceMeasures kCellIsEm{256, 256, 128};

struct QtFontsTest : testing::Test {
    // Registered in the constructor, so every test sees the same fallback faces.
    QtFontsTest() { RegisterFallbackFonts(); }
};

TEST_F(QtFontsTest, TheEmSizeIsTheLargestWhoseWholeCellFitsTheHeight)
{
    const struct {
        FaceMeasures face;
        int height;
        int em;
    } cases[] = {
        {kTahoma, 16, 13}, {kTahoma, 24, 19}, {kTahoma, 32, 26}, {kTahoma, 11, 9}, {kTahoma, 18, 14},
        {kTahoma, 1, 1},   {kCellIsEm, 12, 12}, {kCellIsEm, 24, 24},
    };
    // Tahoma at height 16: em 13 needs 13 × 2472 / 2048 ≈ 15.7 pixels, which fits, while em 14
    // needs ≈ 16.9, so 13 is the largest.
    for (const auto& c : cases)
        EXPECT_EQ(EmForCellHeight(c.height, c.face), c.em) << c.height;
    // The integer division truncates, so for every height from 2 to 100 this checks in whole
    // pixels that the em fits and one more would not.
    for (int height = 2; height <= 100; ++height) {
        const int em = EmForCellHeight(height, kTahoma);
        EXPECT_LE(em * kTahoma.cell / kTahoma.unitsPerEm, height);
        EXPECT_GT((em + 1) * kTahoma.cell / kTahoma.unitsPerEm, height);
    }
}

TEST_F(QtFontsTest, TheStretchGivesTheAverageCharacterTheWidthAskedFor)
{
    // For kCellIsEm at em 48, the average character is 128 / 256 × 48 = 24 pixels, so a width of
    // 24 asks for stretch 100 and a width of 12 for 50.
    EXPECT_EQ(StretchForWidth(24, 48, kCellIsEm), 100);
    EXPECT_EQ(StretchForWidth(12, 48, kCellIsEm), 50);
    EXPECT_EQ(StretchForWidth(12, 19, kTahoma), 106); // 1226 / 2048 × 19 = 11.4 pixels
    EXPECT_EQ(StretchForWidth(12, 19, FaceMeasures{2048, 2472, 0}), 100); // no average: unchanged
}

TEST_F(QtFontsTest, AHeightIsTheWholeCellOfTheFaceAsTheDesktopMeasuresIt)
{
    // The face that stands in for Tahoma says to lay out lines by its shorter typographic
    // measures; a font height still means its Windows cell.
    const QFont font = ToQFont({u"Tahoma", 16});
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
    // Height 16 gives em 13, as in the EmForCellHeight case, while a negative height is taken as
    // the em itself.
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_EQ(ToQFont({u"Tahoma", -13}).pixelSize(), 13); // a character height is the em
    // Across sizes and three faces, the em chosen from each face's own measures keeps its cell
    // within the height.
    for (const int height : {11, 12, 16, 18, 24, 32, 36, 48}) {
        for (const std::u16string face : {u"Tahoma", u"宋体", u"DejaVu Sans"}) {
            const QFont f = ToQFont({face, height});
            const FaceMeasures measures = MeasureFace(f);
            EXPECT_LE(f.pixelSize() * measures.cell / measures.unitsPerEm, height) << height;
        }
    }
}

TEST_F(QtFontsTest, TheTextsOfTheBatteryAndDebounceBoxesFitThem)
{
    QtCanvas canvas({10, 10});
    // The rendered widths of the texts for those boxes must stay within 40 and 31 pixels.
    EXPECT_LE(canvas.MeasureText(u"100%", {u"Tahoma", 16}).width, 40);
    EXPECT_LE(canvas.MeasureText(u"12ms", {u"Tahoma", 16}).width, 31);
}

TEST_F(QtFontsTest, TheChineseFaceIsAChineseFaceForLatinTextToo)
{
    const QRawFont raw = QRawFont::fromFont(ToQFont({u"宋体", 12}));
    ASSERT_TRUE(raw.isValid());
    EXPECT_TRUE(raw.supportsCharacter(QChar(u'电')));
    // The Latin digit is also covered by the Chinese face itself.
    EXPECT_TRUE(raw.supportsCharacter(QChar(u'7')));
}

TEST_F(QtFontsTest, AWidthIsTheAverageCharacterWidth)
{
    for (const std::u16string face : {u"Tahoma", u"宋体", u"DejaVu Sans"}) {
        for (const auto& [height, width] : {std::pair{24, 12}, std::pair{48, 24}, std::pair{72, 36}}) {
            SCOPED_TRACE(QString::fromStdU16String(face).toStdString() + " " + std::to_string(height));
            const QFont font = ToQFont({face, height, width});
            // Allowed to be off by up to one pixel.
            EXPECT_NEAR(QFontMetricsF(font).averageCharWidth(), width, 1.0);
        }
    }
}

// How much light white text on black leaves on the canvas.
long Ink(const std::u16string& text, const FontSpec& font)
{
    QtCanvas canvas({200, 60});
    canvas.FillRect({0, 0, 200, 60}, 0);
    canvas.DrawText(text, {0, 0, 200, 60}, font, 0xFFFFFF, 0);
    long ink = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            ink += long(canvas.Pixel({x, y}) & 0xFF);
    return ink;
}

TEST_F(QtFontsTest, BoldTextIsDrawnBold)
{
    for (const std::u16string face : {u"Tahoma", u"宋体"}) {
        SCOPED_TRACE(QString::fromStdU16String(face).toStdString());
        const long normal = Ink(u"DPI-3 1000Hz", {face, 24, 12, FontWeight::Normal});
        const long bold = Ink(u"DPI-3 1000Hz", {face, 24, 12, FontWeight::Bold});
        // Bold must leave over a fifth more light than normal at the same height and width.
        EXPECT_GT(bold, normal + normal / 5);
    }
}

} // namespace
} // namespace tarvik
