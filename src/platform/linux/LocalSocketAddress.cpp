/*
 * Builds a sockaddr_un for a socket file's path, refusing any path it cannot hold whole.
 */
#include "platform/linux/LocalSocketAddress.h"

#include <algorithm>

namespace tarvik {

std::optional<sockaddr_un> LocalSocketAddress(std::string_view path)
{
    sockaddr_un address{};
    // The >= test keeps the last byte free, so the zeroed address ends the path with a NUL.
    if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != std::string_view::npos)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

} // namespace tarvik
