#pragma once

#include "platform/qt/QtImage.h"

#include <QHash>
#include <QString>

#include <filesystem>
#include <map>
#include <tuple>

namespace tarvik {

// The pictures of the process: each picture file and each compiled-in picture is decoded once, and
// every later load is a copy that shares its pixels. A file is decoded when it is first drawn (its
// size comes from its header), a compiled-in picture at once: a pixel picture costs nothing to
// read, and a compressed PNG's size alone would cost its whole decompression. A file is decoded again when it was replaced or changed
// (another file identity, size or change time). A missing file is not remembered. Used on the
// user-interface thread only.
class QtPictureStore {
public:
    enum class Look {
        AsDrawn, // the picture as its file holds it
        OnBlack, // transparent parts made opaque black
    };

    QtImage File(const std::filesystem::path& path, Look look);
    // A Qt resource path such as ":/bitmap/364.pixels".
    QtImage Resource(const QString& name);

private:
    struct Stamp {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long changedNs = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Decoded {
        Stamp stamp;
        QtImage image;
    };
    std::map<std::tuple<std::filesystem::path, Look>, Decoded> files_;
    QHash<QString, QtImage> resources_;
};

// The one store of the process.
QtPictureStore& ThePictureStore();

} // namespace tarvik
