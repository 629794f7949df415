#pragma once

#include "platform/Canvas.h"

#include <filesystem>
#include <memory>

namespace tarvik {

// Where pictures come from. Every loader returns an object, never null: a missing or broken source
// gives a null Image that draws nothing, so callers need no special case to keep working.
class Graphics {
public:
    virtual ~Graphics() = default;
    virtual std::unique_ptr<Canvas> CreateCanvas(Size size) = 0;
    // PNG or BMP file.
    virtual std::unique_ptr<Image> LoadImageFile(const std::filesystem::path& path) = 0;
    // As loadImageFile, with transparent parts made opaque black (frame pictures).
    virtual std::unique_ptr<Image> LoadBitmapFile(const std::filesystem::path& path) = 0;
    // Pictures compiled into the executable, by numeric id.
    virtual std::unique_ptr<Image> LoadBitmapResource(int id) = 0;
    virtual std::unique_ptr<Image> LoadPngResource(int id) = 0;
};

} // namespace tarvik
