/*
 * Caches pictures for the process. Files are keyed by path and look, and checked against a stat
 * stamp on every load, so a changed file gets a fresh lazy decode. Resources are decoded once, by
 * name, and kept for the life of the store.
 */
#include "platform/qt/QtPictureStore.h"

#include "platform/qt/QtPictureReader.h"

#include <QFile>
#include <QPainter>

#include <sys/stat.h>

namespace tarvik {

namespace {

// Draws the picture over opaque black with QPainter's default source-over. The result keeps an
// alpha format, but every pixel is opaque, so AllOpaque reports true for it.
QImage OnBlack(QImage image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

} // namespace

QtImage QtPictureStore::File(const std::filesystem::path& path, Look look)
{
    struct stat info {};
    // A failed stat gives a null picture and leaves the cache untouched.
    if (::stat(path.c_str(), &info) != 0)
        return QtImage{};
    // The change time is folded into nanoseconds, e.g. 5 s and 7 ns give 5'000'000'007.
    const Stamp stamp{info.st_dev, info.st_ino, info.st_size,
                      info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
    const auto key = std::make_tuple(path, look);
    const auto it = files_.find(key);
    if (it != files_.end() && it->second.stamp == stamp)
        return it->second.image;
    const QString name = QFile::decodeName(path.c_str());
    // Only the header is read now. The decoder captures name and look by value, so it can run long
    // after this call.
    QtImage image(PictureSize(name), [name, look] {
        QImage decoded = ReadPicture(name);
        return look == Look::OnBlack ? OnBlack(std::move(decoded)) : decoded;
    });
    // Replaces a stale entry for the same path and look.
    files_.insert_or_assign(key, Decoded{stamp, image});
    return image;
}

QtImage QtPictureStore::Resource(const QString& name)
{
    auto it = resources_.find(name);
    // A resource is decoded at once and never checked again.
    if (it == resources_.end())
        it = resources_.insert(name, QtImage(ReadPicture(name)));
    return *it;
}

QtPictureStore& ThePictureStore()
{
    static QtPictureStore store;
    return store;
}

} // namespace tarvik
