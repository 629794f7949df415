#pragma once

#include "platform/Graphics.h"

namespace tarvik {

// Pictures and canvases on Qt's raster engine. Pictures come from the process's picture store, so
// each is decoded once. Resources are the Qt resources ":/bitmap/<id>.pixels" and ":/png/<id>.png"
// compiled into the executable.
class QtGraphics final : public Graphics {
public:
    std::unique_ptr<Canvas> CreateCanvas(Size size) override;
    std::unique_ptr<Image> LoadImageFile(const std::filesystem::path& path) override;
    std::unique_ptr<Image> LoadBitmapFile(const std::filesystem::path& path) override;
    std::unique_ptr<Image> LoadBitmapResource(int id) override;
    std::unique_ptr<Image> LoadPngResource(int id) override;
};

} // namespace tarvik
