#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <optional>
#include <string_view>

namespace tarvik {

// The address of the local stream socket whose file is at `path`. Nothing when the path is empty,
// holds a NUL, or is longer than an address holds with its closing NUL: it is never shortened, as
// a shortened path would name another file.
[[nodiscard]] std::optional<sockaddr_un> LocalSocketAddress(std::string_view path);

} // namespace tarvik
