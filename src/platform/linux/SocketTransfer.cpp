#include "platform/linux/SocketTransfer.h"

#include <sys/socket.h>

#include <cerrno>

namespace tarvik {

namespace {

static_assert(EWOULDBLOCK == EAGAIN, "one case stands for both");

// What a transfer call's result means; EINTR is handled by the caller.
SocketTransfer Outcome(ssize_t result)
{
    if (result > 0)
        return {SocketTransfer::Status::Moved, std::size_t(result)};
    if (result == 0)
        return {SocketTransfer::Status::Closed};
    switch (errno) {
    case EAGAIN:
        return {SocketTransfer::Status::WouldBlock};
    // A local socket reports a peer that closed with bytes of ours still unread as a reset, after
    // everything it had sent us was read.
    case ECONNRESET:
    case EPIPE:
        return {SocketTransfer::Status::Closed};
    default:
        return {SocketTransfer::Status::Failed};
    }
}

} // namespace

SocketTransfer SendSome(int fd, std::string_view bytes)
{
    ssize_t sent = 0;
    do
        sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    while (sent < 0 && errno == EINTR);
    return Outcome(sent);
}

SocketTransfer ReceiveSome(int fd, std::span<char> buffer)
{
    ssize_t received = 0;
    do
        received = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
    while (received < 0 && errno == EINTR);
    return Outcome(received);
}

} // namespace tarvik
