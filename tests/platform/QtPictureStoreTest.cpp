#include "platform/qt/QtPictureStore.h"

#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvik {
namespace {

bool save(const QImage& image, const std::filesystem::path& path)
{
    return image.save(QString::fromStdString(path.string()), "PNG");
}

QImage filled(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(QtPictureStore, AFileIsDecodedOnceAndItsPixelsShared)
{
    test::TempFolder folder;
    const auto path = folder.path() / "skin.png";
    ASSERT_TRUE(save(filled({3, 2}, qRgb(10, 20, 30)), path));
    QtPictureStore store;
    const QtImage first = store.file(path, QtPictureStore::Look::AsDrawn);
    const QtImage second = store.file(path, QtPictureStore::Look::AsDrawn);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.image().constBits(), second.image().constBits());
    EXPECT_EQ(second.pixel({2, 1}), rgb(10, 20, 30));
}

TEST(QtPictureStore, EachLookOfAFileIsItsOwnPicture)
{
    test::TempFolder folder;
    const auto path = folder.path() / "frame.png";
    ASSERT_TRUE(save(filled({2, 2}, qRgba(0, 0, 0, 0)), path));
    QtPictureStore store;
    const QtImage asDrawn = store.file(path, QtPictureStore::Look::AsDrawn);
    const QtImage onBlack = store.file(path, QtPictureStore::Look::OnBlack);
    EXPECT_FALSE(asDrawn.opaque());
    EXPECT_TRUE(onBlack.opaque());
    EXPECT_EQ(qAlpha(asDrawn.image().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(onBlack.image().pixel(0, 0)), 255);
}

TEST(QtPictureStore, AReplacedOrRemovedFileIsSeen)
{
    test::TempFolder folder;
    const auto path = folder.path() / "skin.png";
    const auto replacement = folder.path() / "new.png";
    ASSERT_TRUE(save(filled({2, 2}, qRgb(255, 0, 0)), path));
    QtPictureStore store;
    EXPECT_EQ(store.file(path, QtPictureStore::Look::AsDrawn).pixel({0, 0}), rgb(255, 0, 0));

    ASSERT_TRUE(save(filled({2, 2}, qRgb(0, 0, 255)), replacement));
    std::filesystem::rename(replacement, path);
    EXPECT_EQ(store.file(path, QtPictureStore::Look::AsDrawn).pixel({0, 0}), rgb(0, 0, 255));

    std::filesystem::remove(path);
    EXPECT_TRUE(store.file(path, QtPictureStore::Look::AsDrawn).isNull());
}

TEST(QtPictureStore, AFileIsDecodedWhenFirstLookedInto)
{
    test::TempFolder folder;
    const auto path = folder.path() / "pressed.png";
    ASSERT_TRUE(save(filled({5, 4}, qRgb(1, 2, 3)), path));
    QtPictureStore store;
    const QtImage picture = store.file(path, QtPictureStore::Look::AsDrawn);
    EXPECT_EQ(picture.width(), 5);
    EXPECT_EQ(picture.height(), 4);
    EXPECT_FALSE(picture.decoded());

    const QtImage copy = store.file(path, QtPictureStore::Look::AsDrawn);
    EXPECT_EQ(copy.pixel({4, 3}), rgb(1, 2, 3));
    EXPECT_TRUE(picture.decoded());
}

TEST(QtPictureStore, AFileIsReadWhateverItsNameSays)
{
    test::TempFolder folder;
    const auto misnamed = folder.path() / "frame.bmp";
    ASSERT_TRUE(save(filled({2, 3}, qRgb(40, 50, 60)), misnamed));
    QtPictureStore store;
    const QtImage picture = store.file(misnamed, QtPictureStore::Look::AsDrawn);
    EXPECT_EQ(picture.height(), 3);
    EXPECT_EQ(picture.pixel({1, 2}), rgb(40, 50, 60));
}

TEST(QtPictureStore, AFileThatChangedBeforeItWasDrawnDrawsNothing)
{
    test::TempFolder folder;
    const auto path = folder.path() / "skin.png";
    ASSERT_TRUE(save(filled({2, 2}, qRgb(255, 0, 0)), path));
    QtPictureStore store;
    const QtImage picture = store.file(path, QtPictureStore::Look::AsDrawn);
    ASSERT_TRUE(save(filled({7, 7}, qRgb(0, 0, 255)), path));
    EXPECT_EQ(picture.width(), 2);
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_EQ(picture.pixel({0, 0}), 0u);
    EXPECT_EQ(store.file(path, QtPictureStore::Look::AsDrawn).width(), 7);
}

TEST(QtPictureStore, AFileThatIsNoPictureIsNull)
{
    test::TempFolder folder;
    const auto path = folder.path() / "broken.png";
    std::ofstream(path) << "not a picture";
    QtPictureStore store;
    EXPECT_TRUE(store.file(path, QtPictureStore::Look::AsDrawn).isNull());
}

TEST(QtPictureStore, AResourceIsDecodedOnce)
{
    QtPictureStore store;
    const QtImage first = store.resource(QStringLiteral(":/bitmap/364.pixels"));
    const QtImage second = store.resource(QStringLiteral(":/bitmap/364.pixels"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.image().constBits(), second.image().constBits());
    EXPECT_TRUE(store.resource(QStringLiteral(":/bitmap/999999.pixels")).isNull());
}

} // namespace
} // namespace tarvik
