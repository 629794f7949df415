#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tarvik {

// How one transfer on a connected stream socket ended. Neither call waits, whatever the
// descriptor's mode; a call a signal interrupted is made again.
struct SocketTransfer {
    enum class Status {
        Moved,      // `bytes` (more than none) went out or came in
        WouldBlock, // nothing can move now: wait for the socket (poll, a notifier) and call again
        Closed,     // the other end has closed or reset the connection
        Failed,     // any other error (errno tells)
    };
    Status status;
    std::size_t bytes = 0;
};

// Sends as much of `bytes` (not empty) as the socket takes now. An end that has gone is Closed,
// never a SIGPIPE.
[[nodiscard]] SocketTransfer SendSome(int fd, std::string_view bytes);
// Receives what has arrived, up to the buffer's size (not empty).
[[nodiscard]] SocketTransfer ReceiveSome(int fd, std::span<char> buffer);

} // namespace tarvik
