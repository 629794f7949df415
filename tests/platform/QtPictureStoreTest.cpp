#include "platform/qt/QtPictureStore.h"

#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvik {
namespace {

bool save(const QImage& image, const std::filesystem::path& path)
{
    return image.save(QString::fromStdString(path.string()), "PNG");
}

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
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

TEST(QtPictureStore, AResourceIsDecodedOnce)
{
    QtPictureStore store;
    const QtImage first = store.resource(QStringLiteral(":/bitmap/364.bmp"));
    const QtImage second = store.resource(QStringLiteral(":/bitmap/364.bmp"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.image().constBits(), second.image().constBits());
    EXPECT_TRUE(store.resource(QStringLiteral(":/bitmap/999999.bmp")).isNull());
}

} // namespace
} // namespace tarvik
