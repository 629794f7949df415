#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtImage.h"

#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tarvik {
namespace {

constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kGreen = rgb(0, 255, 0);
constexpr ColorRef kBlue = rgb(0, 0, 255);
constexpr ColorRef kWhite = rgb(255, 255, 255);
constexpr ColorRef kBlack = 0;

// Two by two pixels: red, green / blue, white.
QtImage quadrants()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return QtImage(image);
}

TEST(RasterCanvas, StretchesImagesWithoutBlending)
{
    QtCanvas canvas({8, 8});
    canvas.drawImage(quadrants(), {0, 0, 8, 8}, {0, 0, 2, 2});
    EXPECT_EQ(canvas.pixel({0, 0}), kRed);
    EXPECT_EQ(canvas.pixel({3, 3}), kRed);
    EXPECT_EQ(canvas.pixel({4, 3}), kGreen);
    EXPECT_EQ(canvas.pixel({3, 4}), kBlue);
    EXPECT_EQ(canvas.pixel({7, 7}), kWhite);
}

TEST(RasterCanvas, SamplesAtPixelCentresWhenShrinking)
{
    // Three source columns onto two: the centres 0.75 and 2.25 fall into columns 0 and 2.
    QImage strip(3, 1, QImage::Format_RGB32);
    strip.setPixel(0, 0, qRgb(255, 0, 0));
    strip.setPixel(1, 0, qRgb(0, 255, 0));
    strip.setPixel(2, 0, qRgb(0, 0, 255));
    QtCanvas canvas({2, 1});
    canvas.drawImage(QtImage(strip), {0, 0, 2, 1}, {0, 0, 3, 1});
    EXPECT_EQ(canvas.pixel({0, 0}), kRed);
    EXPECT_EQ(canvas.pixel({1, 0}), kBlue);
}

TEST(RasterCanvas, DrawsOneCellOfAStrip)
{
    QtCanvas canvas({4, 4});
    canvas.drawImage(quadrants(), {0, 0, 4, 4}, {1, 0, 2, 2}); // the right column only
    EXPECT_EQ(canvas.pixel({0, 0}), kGreen);
    EXPECT_EQ(canvas.pixel({3, 3}), kWhite);
}

TEST(RasterCanvas, TransparentPixelsKeepWhatIsBelow)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QtCanvas canvas({2, 2});
    canvas.fillRect({0, 0, 2, 2}, kGreen);
    canvas.drawImage(QtImage(image), {0, 0, 2, 2}, {0, 0, 1, 1});
    EXPECT_EQ(canvas.pixel({1, 1}), kGreen);
}

TEST(RasterCanvas, TextStaysInsideItsRectangle)
{
    QtCanvas canvas({200, 40});
    canvas.fillRect({0, 0, 200, 40}, kBlack);
    const Rect box{50, 10, 150, 30};
    canvas.drawText(u"WWWWWWWWWWWWWWWWWWWWWWWWWW", box, {u"Tahoma", 16}, kWhite,
                    TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (canvas.pixel({x, y}) != kBlack)
                ++(box.contains({x, y}) ? inside : outside);
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST(RasterCanvas, CentredTextIsCentred)
{
    QtCanvas canvas({100, 20});
    canvas.drawText(u"I", {0, 0, 100, 20}, {u"Tahoma", 16}, kWhite,
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    int left = 100;
    int right = -1;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (canvas.pixel({x, y}) != kBlack) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, 50.0, 3.0);
}

TEST(RasterCanvas, CopiesAnotherCanvasStretched)
{
    QtCanvas source({2, 1});
    source.fillRect({0, 0, 1, 1}, kRed);
    source.fillRect({1, 0, 2, 1}, kBlue);
    QtCanvas target({4, 2});
    target.drawCanvas(source, {0, 0, 4, 2}, {0, 0, 2, 1});
    EXPECT_EQ(target.pixel({1, 1}), kRed);
    EXPECT_EQ(target.pixel({2, 0}), kBlue);
}

TEST(RasterGraphics, MissingOrBrokenPicturesDrawNothing)
{
    test::TempFolder folder;
    const auto broken = folder.path() / "broken.png";
    FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);

    QtGraphics graphics;
    for (const auto& image : {graphics.loadImageFile(folder.path() / "missing.png"), graphics.loadImageFile(broken),
                              graphics.loadBitmapFile(broken), graphics.loadPngResource(999999),
                              graphics.loadBitmapResource(999999)}) {
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isNull());
        EXPECT_EQ(image->width(), 0);
        QtCanvas canvas({4, 4});
        canvas.fillRect({0, 0, 4, 4}, kGreen);
        canvas.drawImage(*image, {0, 0, 4, 4}, {0, 0, 4, 4});
        EXPECT_EQ(canvas.pixel({2, 2}), kGreen);
    }
}

TEST(RasterGraphics, BitmapFilesGetABlackBackground)
{
    test::TempFolder folder;
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    const auto path = folder.path() / "frame.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));

    QtGraphics graphics;
    const auto bitmap = graphics.loadBitmapFile(path);
    ASSERT_EQ(bitmap->width(), 2);
    QtCanvas canvas({2, 1});
    canvas.fillRect({0, 0, 2, 1}, kGreen);
    canvas.drawImage(*bitmap, {0, 0, 2, 1}, {0, 0, 2, 1});
    EXPECT_EQ(canvas.pixel({0, 0}), kBlack);
    EXPECT_EQ(canvas.pixel({1, 0}), kRed);
}

} // namespace
} // namespace tarvik
