#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// One exchange on the local stream socket at `path`: connects, sends `message`, then reads until
// the other end closes the connection. Connecting and sending each get at most `stepTimeout`, the
// whole exchange ends by `deadline`. What the other end wrote, once it closed; nothing when no one
// listens there, its queue of connections stayed full, the time ran out or the connection failed.
// Blocks the calling thread and needs no event loop.
[[nodiscard]] std::optional<std::string> LocalSocketExchange(const std::string& path, std::string_view message,
                                                             std::chrono::milliseconds stepTimeout,
                                                             std::chrono::steady_clock::time_point deadline);

} // namespace tarvik
