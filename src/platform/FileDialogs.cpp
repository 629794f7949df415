#include "platform/FileDialogs.h"

namespace tarvik {

std::filesystem::path WithDefaultExtension(std::filesystem::path path, const std::u16string& extension)
{
    if (!extension.empty() && !path.filename().has_extension())
        path += std::filesystem::path(u"." + extension);
    return path;
}

} // namespace tarvik
