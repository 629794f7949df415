/*
 * Tests for QtCanvas drawing into an image and for QtGraphics loading pictures. Stretching and
 * shrinking take, for each target pixel, the source pixel under its centre, with no blending.
 * Translucent pictures are combined exactly as QPainter composites them. A clip leaves every pixel
 * outside it untouched, Resize clears to black and drops the clip, and pictures that fail to load
 * are null and draw nothing. The helper pictures get each pixel's value from its coordinates, so a
 * sample taken from a wrong pixel shows up as a wrong colour.
 */
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtImage.h"

#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tarvik {
namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kWhite = Rgb(255, 255, 255);
// Black is also what a resized canvas is cleared to.
constexpr ColorRef kBlack = 0;

// Two by two pixels: red, green / blue, white.
QtImage Quadrants()
{
    // RGB32 has no alpha, so the four quadrant colours are drawn fully opaque.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return QtImage(image);
}

TEST(RasterCanvas, StretchesImagesWithoutBlending)
{
    // Two by two stretched to eight by eight turns each source pixel into a 4 by 4 block. (3, 3)
    // is the last red pixel, and (4, 3) and (3, 4) are the first green and blue ones.
    QtCanvas canvas({8, 8});
    canvas.DrawImage(Quadrants(), {0, 0, 8, 8}, {0, 0, 2, 2});
    EXPECT_EQ(canvas.Pixel({0, 0}), kRed);
    EXPECT_EQ(canvas.Pixel({3, 3}), kRed);
    EXPECT_EQ(canvas.Pixel({4, 3}), kGreen);
    EXPECT_EQ(canvas.Pixel({3, 4}), kBlue);
    EXPECT_EQ(canvas.Pixel({7, 7}), kWhite);
}

TEST(RasterCanvas, SamplesAtPixelCentresWhenShrinking)
{
    // Three source columns onto two: the centres 0.75 and 2.25 fall into columns 0 and 2.
    QImage strip(3, 1, QImage::Format_RGB32);
    strip.setPixel(0, 0, qRgb(255, 0, 0));
    strip.setPixel(1, 0, qRgb(0, 255, 0));
    strip.setPixel(2, 0, qRgb(0, 0, 255));
    QtCanvas canvas({2, 1});
    canvas.DrawImage(QtImage(strip), {0, 0, 2, 1}, {0, 0, 3, 1});
    EXPECT_EQ(canvas.Pixel({0, 0}), kRed);
    EXPECT_EQ(canvas.Pixel({1, 0}), kBlue);
}

TEST(RasterCanvas, DrawsOneCellOfAStrip)
{
    QtCanvas canvas({4, 4});
    // The source rectangle from column 1 to 2 holds green over white. Each of the two is stretched
    // to a 4 by 2 block.
    canvas.DrawImage(Quadrants(), {0, 0, 4, 4}, {1, 0, 2, 2}); // the right column only
    EXPECT_EQ(canvas.Pixel({0, 0}), kGreen);
    EXPECT_EQ(canvas.Pixel({3, 3}), kWhite);
}

TEST(RasterCanvas, TransparentPixelsKeepWhatIsBelow)
{
    // A fully transparent pixel, stretched over the whole green canvas.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QtCanvas canvas({2, 2});
    canvas.FillRect({0, 0, 2, 2}, kGreen);
    canvas.DrawImage(QtImage(image), {0, 0, 2, 2}, {0, 0, 1, 1});
    EXPECT_EQ(canvas.Pixel({1, 1}), kGreen);
}

TEST(RasterCanvas, TextStaysInsideItsRectangle)
{
    QtCanvas canvas({200, 40});
    canvas.FillRect({0, 0, 200, 40}, kBlack);
    const Rect box{50, 10, 150, 30};
    // Twenty-six wide letters at size 16 are far wider than the 100 pixel box. Every lit pixel
    // must still fall inside the box.
    canvas.DrawText(u"WWWWWWWWWWWWWWWWWWWWWWWWWW", box, {u"Tahoma", 16}, kWhite,
                    TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (canvas.Pixel({x, y}) != kBlack)
                ++(box.Contains({x, y}) ? inside : outside);
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST(RasterCanvas, CentredTextIsCentred)
{
    QtCanvas canvas({100, 20});
    // A narrow glyph, so the middle of its ink, halfway between the leftmost and rightmost lit
    // columns, must fall within 3 pixels of the box's centre column 50.
    canvas.DrawText(u"I", {0, 0, 100, 20}, {u"Tahoma", 16}, kWhite,
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    int left = 100;
    int right = -1;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (canvas.Pixel({x, y}) != kBlack) {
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
    source.FillRect({0, 0, 1, 1}, kRed);
    source.FillRect({1, 0, 2, 1}, kBlue);
    QtCanvas target({4, 2});
    // Red and blue source pixels become 2 by 2 blocks: (1, 1) lies in the red block and (2, 0) in
    // the blue one.
    target.DrawCanvas(source, {0, 0, 4, 2}, {0, 0, 2, 1});
    EXPECT_EQ(target.Pixel({1, 1}), kRed);
    EXPECT_EQ(target.Pixel({2, 0}), kBlue);
}

// Every alpha, with colour channels spread over what each alpha allows.
QImage TranslucentRamp()
{
    // A premultiplied pixel needs each channel no higher than its alpha, and taking the value
    // modulo a + 1 ensures that. For example, a = 10 in row 0 gives red 310 mod 11 = 2, and a = 0
    // forces every channel to 0. The y * 97 term gives each of the three rows different channel
    // values.
    QImage picture(256, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int a = 0; a < 256; ++a) {
            const auto channel = [a, y](int seed) { return (a * seed + y * 97) % (a + 1); };
            picture.setPixel(a, y, qRgba(channel(31), channel(57), channel(89), a));
        }
    }
    return picture;
}

QImage ColoredGround(QSize size)
{
    // An opaque ground whose channels come from x and y, wrapped to 0 to 255, so neighbouring
    // pixels differ.
    QImage ground(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            ground.setPixel(x, y, qRgb((x * 13) % 256, (y * 71 + x) % 256, (x * y) % 256));
    return ground;
}

TEST(RasterCanvas, EveryStretchedPixelTakesTheSourcePixelUnderItsCentre)
{
    const QImage picture = ColoredGround({7, 5});
    // Rect holds left, top, right and bottom, so this takes columns 1 to 5 and rows 1 to 4 of the
    // picture.
    const Rect source{1, 1, 6, 5}; // 5 × 4
    // The sizes cover the same size, whole enlargements, uneven ones and shrinks in one or both
    // directions.
    for (const Size size : {Size{5, 4}, Size{10, 8}, Size{15, 12}, Size{7, 9}, Size{3, 2}, Size{11, 3}}) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        QtCanvas canvas(size);
        canvas.DrawImage(QtImage(picture), {0, 0, size.width, size.height}, source);
        int differing = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // For example, target width 10 and x = 3 give 1 + 3.5 * 5 / 10 = 2.75, so column
                // 2. Target width 3 and x = 0 give 1 + 0.5 * 5 / 3 ≈ 1.83, so column 1.
                const double centreX = source.left + (x + 0.5) * source.Width() / size.width;
                const double centreY = source.top + (y + 0.5) * source.Height() / size.height;
                const QRgb expected = picture.pixel(int(centreX), int(centreY));
                differing += canvas.Pixel({x, y}) != ToColorRef(expected) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(RasterCanvas, BlendsTranslucentPicturesExactlyAsAPainterDoes)
{
    const QImage picture = TranslucentRamp();
    const QImage ground = ColoredGround(picture.size());
    QImage reference = ground.copy();
    // The reference is QPainter's own source-over drawing of the ramp onto a copy of the ground.
    QPainter(&reference).drawImage(0, 0, picture);

    QtCanvas canvas({picture.width(), picture.height()});
    const Rect all{0, 0, picture.width(), picture.height()};
    canvas.DrawImage(QtImage(ground), all, all);
    canvas.DrawImage(QtImage(picture), all, all);
    // The canvas must match that reference exactly, pixel for pixel, for every alpha.
    EXPECT_TRUE(canvas.GetImage() == reference);
}

// Fills, stretched and translucent pictures, text and another canvas, partly outside the canvas.
void DrawScene(QtCanvas& canvas)
{
    // The fill starts 5 pixels left of the canvas.
    canvas.FillRect({-5, 3, 30, 20}, kGreen);
    // The stretched picture starts 4 pixels above the canvas.
    canvas.DrawImage(Quadrants(), {2, -4, 26, 20}, {0, 0, 2, 2});
    // Only the ramp's columns 100 to 255 are drawn, squeezed into 40 by 21 pixels.
    canvas.DrawImage(QtImage(TranslucentRamp()), {12, 6, 52, 27}, {100, 0, 256, 3});
    canvas.DrawText(u"Wave", {4, 14, 40, 30}, {u"Tahoma", 14}, kRed, TextFormat::Left | TextFormat::SingleLine);
    // NoClip lets this text run past its narrow box.
    canvas.DrawText(u"long text that runs out", {20, 0, 24, 12}, {u"Tahoma", 12}, kWhite,
                    TextFormat::Left | TextFormat::SingleLine | TextFormat::NoClip);
    QtCanvas other({3, 3});
    other.FillRect({1, 1, 2, 2}, kRed);
    // A 3 by 3 canvas stretched to 15 by 15, partly past the bottom edge.
    canvas.DrawCanvas(other, {30, 18, 45, 33}, {0, 0, 3, 3});
}

TEST(RasterCanvas, AClipKeepsEveryPixelOutsideAndDrawsInsideAsWithoutIt)
{
    const Size size{40, 30};
    QtCanvas whole(size);
    whole.FillRect({0, 0, size.width, size.height}, kBlue);
    DrawScene(whole);
    // The clips are the whole canvas, an inner block, a strip at the right edge, the single pixel
    // (10, 10), and one reaching past the left and bottom edges.
    for (const Rect clip : {Rect{0, 0, 40, 30}, Rect{5, 7, 23, 19}, Rect{30, 0, 40, 30}, Rect{10, 10, 11, 11},
                            Rect{-8, 20, 12, 50}}) {
        SCOPED_TRACE(::testing::Message() << clip.left << "," << clip.top << "," << clip.right << "," << clip.bottom);
        QtCanvas clipped(size);
        clipped.FillRect({0, 0, size.width, size.height}, kBlue);
        clipped.SetClip(clip);
        DrawScene(clipped);
        int differing = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // Inside the clip a pixel must equal the unclipped drawing, and outside it the
                // blue ground.
                const ColorRef expected = clip.Contains({x, y}) ? whole.Pixel({x, y}) : kBlue;
                differing += clipped.Pixel({x, y}) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(RasterCanvas, AResizedCanvasIsBlackAndDrawsEverywhere)
{
    QtCanvas canvas({4, 4});
    canvas.FillRect({0, 0, 4, 4}, kGreen);
    // A clip set before the resize must not survive it.
    canvas.SetClip({0, 0, 1, 1});
    canvas.Resize({6, 5});
    EXPECT_EQ(canvas.GetSize(), (Size{6, 5}));
    // The green fill is gone: a resized canvas starts black.
    EXPECT_EQ(canvas.Pixel({0, 0}), kBlack);
    canvas.FillRect({0, 0, 6, 5}, kRed);
    // The red fill reaches the far corner (5, 4), well outside the old one-pixel clip.
    EXPECT_EQ(canvas.Pixel({5, 4}), kRed);
}

TEST(RasterGraphics, MissingOrBrokenPicturesDrawNothing)
{
    test::TempFolder folder;
    const auto broken = folder.Path() / "broken.png";
    // Bytes that are no picture, under a .png name.
    FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);

    QtGraphics graphics;
    // A missing file, the broken file loaded both as an image and as a bitmap, and resource ids
    // 999999 for a PNG and a bitmap.
    for (const auto& image :
         {graphics.LoadImageFile(folder.Path() / "missing.png"), graphics.LoadImageFile(broken),
          graphics.LoadBitmapFile(broken), graphics.LoadPngResource(999999), graphics.LoadBitmapResource(999999)}) {
        // A failed load still gives an image object, null and 0 wide, rather than a null pointer.
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->IsNull());
        EXPECT_EQ(image->Width(), 0);
        QtCanvas canvas({4, 4});
        canvas.FillRect({0, 0, 4, 4}, kGreen);
        canvas.DrawImage(*image, {0, 0, 4, 4}, {0, 0, 4, 4});
        // Drawing a null image leaves the green ground as it was.
        EXPECT_EQ(canvas.Pixel({2, 2}), kGreen);
    }
}

TEST(RasterGraphics, BitmapFilesGetABlackBackground)
{
    test::TempFolder folder;
    // The left pixel is fully transparent, the right one opaque red.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    const auto path = folder.Path() / "frame.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));

    QtGraphics graphics;
    // Loaded as a bitmap file, the transparent pixel draws as black over the green ground instead
    // of letting the green show through.
    const auto bitmap = graphics.LoadBitmapFile(path);
    ASSERT_EQ(bitmap->Width(), 2);
    QtCanvas canvas({2, 1});
    canvas.FillRect({0, 0, 2, 1}, kGreen);
    canvas.DrawImage(*bitmap, {0, 0, 2, 1}, {0, 0, 2, 1});
    EXPECT_EQ(canvas.Pixel({0, 0}), kBlack);
    EXPECT_EQ(canvas.Pixel({1, 0}), kRed);
}

} // namespace
} // namespace tarvik
