#pragma once

#include "platform/Graphics.h"

namespace tarvik {

// Pictures and canvases on Qt's raster engine. Pictures come from the process's picture store, so
// each is decoded once. Resources are the Qt resources ":/bitmap/<id>.pixels" and ":/png/<id>.png"
// compiled into the executable.
class QtGraphics final : public Graphics {
public:
    std::unique_ptr<Canvas> createCanvas(Size size) override;
    std::unique_ptr<Image> loadImageFile(const std::filesystem::path& path) override;
    std::unique_ptr<Image> loadBitmapFile(const std::filesystem::path& path) override;
    std::unique_ptr<Image> loadBitmapResource(int id) override;
    std::unique_ptr<Image> loadPngResource(int id) override;
};

} // namespace tarvik
