/*
 * Tests QtPictureStore, which hands out QtImage values for files and for resources. A file is kept
 * per path and look, its pixels are decoded on first access and shared between copies, and it is
 * read again when the file is replaced or removed. The helpers write small solid-colour PNGs into
 * a temporary folder.
 */
#include "platform/qt/QtPictureStore.h"

#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvik {
namespace {

// The format is given as PNG, so the file's extension does not choose it; the misnamed-file test
// needs this.
bool Save(const QImage& image, const std::filesystem::path& path)
{
    return image.save(QString::fromStdString(path.string()), "PNG");
}

QImage Filled(QSize size, QRgb color)
{
    // ARGB32 keeps the alpha of colours with transparency.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(QtPictureStore, AFileIsDecodedOnceAndItsPixelsShared)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "skin.png";
    ASSERT_TRUE(Save(Filled({3, 2}, qRgb(10, 20, 30)), path));
    QtPictureStore store;
    const QtImage first = store.File(path, QtPictureStore::Look::AsDrawn);
    const QtImage second = store.File(path, QtPictureStore::Look::AsDrawn);
    ASSERT_FALSE(first.IsNull());
    // The same pixel pointer shows that the second lookup reuses the decoded pixels rather than
    // decoding again.
    EXPECT_EQ(first.GetImage().constBits(), second.GetImage().constBits());
    EXPECT_EQ(second.Pixel({2, 1}), Rgb(10, 20, 30));
}

TEST(QtPictureStore, EachLookOfAFileIsItsOwnPicture)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "frame.png";
    ASSERT_TRUE(Save(Filled({2, 2}, qRgba(0, 0, 0, 0)), path));
    QtPictureStore store;
    const QtImage asDrawn = store.File(path, QtPictureStore::Look::AsDrawn);
    // The same file under two looks gives two pictures; on black, the fully transparent pixel
    // comes back with alpha 255.
    const QtImage onBlack = store.File(path, QtPictureStore::Look::OnBlack);
    EXPECT_FALSE(asDrawn.Opaque());
    EXPECT_TRUE(onBlack.Opaque());
    EXPECT_EQ(qAlpha(asDrawn.GetImage().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(onBlack.GetImage().pixel(0, 0)), 255);
}

TEST(QtPictureStore, AReplacedOrRemovedFileIsSeen)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "skin.png";
    const auto replacement = folder.Path() / "new.png";
    ASSERT_TRUE(Save(Filled({2, 2}, qRgb(255, 0, 0)), path));
    QtPictureStore store;
    EXPECT_EQ(store.File(path, QtPictureStore::Look::AsDrawn).Pixel({0, 0}), Rgb(255, 0, 0));

    ASSERT_TRUE(Save(Filled({2, 2}, qRgb(0, 0, 255)), replacement));
    // Renaming swaps in a new file under the same path, and the next lookup sees its blue.
    std::filesystem::rename(replacement, path);
    EXPECT_EQ(store.File(path, QtPictureStore::Look::AsDrawn).Pixel({0, 0}), Rgb(0, 0, 255));

    std::filesystem::remove(path);
    // Once the file is removed, the lookup gives a null picture rather than the last one kept.
    EXPECT_TRUE(store.File(path, QtPictureStore::Look::AsDrawn).IsNull());
}

TEST(QtPictureStore, AFileIsDecodedWhenFirstLookedInto)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "pressed.png";
    ASSERT_TRUE(Save(Filled({5, 4}, qRgb(1, 2, 3)), path));
    QtPictureStore store;
    const QtImage picture = store.File(path, QtPictureStore::Look::AsDrawn);
    // Width and height are known before any pixel is read, and asking for them does not decode.
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(picture.Height(), 4);
    EXPECT_FALSE(picture.Decoded());

    const QtImage copy = store.File(path, QtPictureStore::Look::AsDrawn);
    // Reading a pixel of the copy decodes it, and the first handle then counts as decoded too,
    // since both share one picture.
    EXPECT_EQ(copy.Pixel({4, 3}), Rgb(1, 2, 3));
    EXPECT_TRUE(picture.Decoded());
}

TEST(QtPictureStore, AFileIsReadWhateverItsNameSays)
{
    test::TempFolder folder;
    const auto misnamed = folder.Path() / "frame.bmp";
    // PNG content under a .bmp name is read by its content.
    ASSERT_TRUE(Save(Filled({2, 3}, qRgb(40, 50, 60)), misnamed));
    QtPictureStore store;
    const QtImage picture = store.File(misnamed, QtPictureStore::Look::AsDrawn);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.Pixel({1, 2}), Rgb(40, 50, 60));
}

TEST(QtPictureStore, AFileThatChangedBeforeItWasDrawnDrawsNothing)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "skin.png";
    ASSERT_TRUE(Save(Filled({2, 2}, qRgb(255, 0, 0)), path));
    QtPictureStore store;
    const QtImage picture = store.File(path, QtPictureStore::Look::AsDrawn);
    // The file is rewritten at another size after the handle was taken. The old handle keeps width
    // 2 but has no pixels and reads 0; a fresh lookup gets the new 7×7.
    ASSERT_TRUE(Save(Filled({7, 7}, qRgb(0, 0, 255)), path));
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_TRUE(picture.GetImage().isNull());
    EXPECT_EQ(picture.Pixel({0, 0}), 0u);
    EXPECT_EQ(store.File(path, QtPictureStore::Look::AsDrawn).Width(), 7);
}

TEST(QtPictureStore, AFileThatIsNoPictureIsNull)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "broken.png";
    // Text in a .png file fails to decode, giving a null picture.
    std::ofstream(path) << "not a picture";
    QtPictureStore store;
    EXPECT_TRUE(store.File(path, QtPictureStore::Look::AsDrawn).IsNull());
}

TEST(QtPictureStore, AResourceIsDecodedOnce)
{
    QtPictureStore store;
    const QtImage first = store.Resource(QStringLiteral(":/bitmap/364.pixels"));
    const QtImage second = store.Resource(QStringLiteral(":/bitmap/364.pixels"));
    ASSERT_FALSE(first.IsNull());
    // A resource path that does not exist gives a null picture.
    EXPECT_EQ(first.GetImage().constBits(), second.GetImage().constBits());
    EXPECT_TRUE(store.Resource(QStringLiteral(":/bitmap/999999.pixels")).IsNull());
}

} // namespace
} // namespace tarvik
