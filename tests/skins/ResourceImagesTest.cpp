// The images compiled into the program through tarvik_resources: present at their resource paths
// without any initialisation call, with their kind and size; the window pictures are drawn from
// the program's own bytes; the strips have three distinct cells.

#include "SkinFiles.h"
#include "platform/qt/QtPictureReader.h"
#include "platform/qt/QtPixelPicture.h"

#include <QResource>

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace tarvik::test {
namespace {

// pixels marks a raw pixel picture read with ReadPicture; otherwise the resource must be a PNG.
struct ExpectedResource {
    std::string_view path;
    bool pixels;
    int width;
    int height;
};

// Strip widths are written as three times the cell width, which the strip test below relies on.
constexpr std::array<ExpectedResource, 10> kResources{{
    {":/bitmap/364.pixels", true, 1127, 740},
    {":/bitmap/287.pixels", true, 500, 291},
    {":/bitmap/176.pixels", true, 305, 245},
    {":/png/177.png", false, 3 * 22, 18},
    {":/png/187.png", false, 3 * 18, 18},
    {":/png/188.png", false, 3 * 18, 18},
    {":/png/296.png", false, 3 * 52, 21},
    {":/png/297.png", false, 3 * 91, 21},
    {":/png/333.png", false, 3 * 15, 15},
    {":/icon/128.png", false, 256, 256},
}};

QString Qstring(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ResourceImages, EachIsCompiledInWithItsKindAndSize)
{
    for (const ExpectedResource& resource : kResources) {
        SCOPED_TRACE(std::string(resource.path));
        const QString path = Qstring(resource.path);
        // FileBytes opens ":/" paths through QFile, so resources and plain files are read the same
        // way.
        const QByteArray bytes = FileBytes(path);
        ASSERT_FALSE(bytes.isEmpty());
        if (resource.pixels) {
            const QResource stored(path);
            // Compressed storage would make data() hold compressed bytes, and the in-place check
            // below could not hold.
            EXPECT_EQ(stored.compressionAlgorithm(), QResource::NoCompression);
            const QImage image = ReadPicture(path);
            EXPECT_EQ(image.size(), QSize(resource.width, resource.height));
            // Equal pointers show the image uses the resource's bytes directly after the header
            // rather than a copy.
            EXPECT_EQ(image.constBits(), stored.data() + kPixelPictureHeaderBytes) << "drawn in place";
        } else {
            EXPECT_TRUE(IsPng(bytes));
            EXPECT_EQ(QImage::fromData(bytes).size(), QSize(resource.width, resource.height));
        }
    }
}

TEST(ResourceImages, StripsShowADifferentCellForEachLook)
{
    constexpr std::array<std::string_view, 6> kStrips{":/png/177.png", ":/png/187.png", ":/png/188.png",
                                                      ":/png/296.png", ":/png/297.png", ":/png/333.png"};
    for (std::string_view path : kStrips) {
        SCOPED_TRACE(std::string(path));
        const QImage strip(Qstring(path));
        // The width must split into three equal cells: normal, hover and pressed, from left to
        // right.
        ASSERT_EQ(strip.width() % 3, 0);
        const int cell = strip.width() / 3;
        const QImage normal = strip.copy(0, 0, cell, strip.height());
        const QImage hover = strip.copy(cell, 0, cell, strip.height());
        const QImage pressed = strip.copy(2 * cell, 0, cell, strip.height());
        EXPECT_NE(normal, hover);
        EXPECT_NE(hover, pressed);
        EXPECT_NE(normal, pressed);
    }
}

TEST(ResourceImages, IconIsOpaqueInItsMiddle)
{
    const QImage icon(QStringLiteral(":/icon/128.png"));
    ASSERT_FALSE(icon.isNull());
    // For the 256 by 256 icon, integer halves pick pixel 128, 128.
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
}

} // namespace
} // namespace tarvik::test
