#include "platform/linux/LocalSocketExchange.h"

#include "platform/linux/LocalSocketAddress.h"
#include "platform/linux/SocketTransfer.h"
#include "platform/linux/UniqueFd.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace tarvik {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kReceiveChunk = 4096;

// Time left until `until`, in whole milliseconds rounded up (so a wait never spins on a rest
// below one), or none.
milliseconds TimeLeft(Clock::time_point until)
{
    return std::max(milliseconds(0), std::chrono::ceil<milliseconds>(until - Clock::now()));
}

// Connects before `until`. A local socket has no connection in progress that poll() could wait
// for: connect() itself waits while the listener's queue is full, for as long as the socket's
// send timeout allows.
bool ConnectBefore(int fd, const sockaddr_un& address, Clock::time_point until)
{
    for (;;) {
        const milliseconds left = TimeLeft(until);
        // A zero timeout would mean waiting for ever.
        if (left.count() == 0)
            return false;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        timeval limit{};
        limit.tv_sec = time_t(seconds.count());
        limit.tv_usec = suseconds_t(std::chrono::duration_cast<std::chrono::microseconds>(left - seconds).count());
        if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Waits until the socket is ready for `events` (or has an error to report), before `until`.
bool WaitFor(int fd, short events, Clock::time_point until)
{
    for (;;) {
        const milliseconds left = TimeLeft(until);
        if (left.count() == 0)
            return false;
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, int(left.count()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool SendAll(int fd, std::string_view bytes, Clock::time_point until)
{
    while (!bytes.empty()) {
        const SocketTransfer sent = SendSome(fd, bytes);
        if (sent.status == SocketTransfer::Status::Moved)
            bytes.remove_prefix(sent.bytes);
        else if (sent.status != SocketTransfer::Status::WouldBlock || !WaitFor(fd, POLLOUT, until))
            return false;
    }
    return true;
}

std::optional<std::string> ReceiveUntilClosed(int fd, Clock::time_point until)
{
    std::string received;
    std::array<char, kReceiveChunk> buffer;
    for (;;) {
        const SocketTransfer got = ReceiveSome(fd, buffer);
        switch (got.status) {
        case SocketTransfer::Status::Moved:
            received.append(buffer.data(), got.bytes);
            break;
        case SocketTransfer::Status::Closed:
            return received;
        case SocketTransfer::Status::WouldBlock:
            if (!WaitFor(fd, POLLIN, until))
                return std::nullopt;
            break;
        case SocketTransfer::Status::Failed:
            return std::nullopt;
        }
    }
}

} // namespace

std::optional<std::string> LocalSocketExchange(const std::string& path, std::string_view message,
                                               milliseconds stepTimeout, Clock::time_point deadline)
{
    const std::optional<sockaddr_un> address = LocalSocketAddress(path);
    if (!address)
        return std::nullopt;
    const UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd || !ConnectBefore(fd.Get(), *address, std::min(deadline, Clock::now() + stepTimeout))
        || !SendAll(fd.Get(), message, std::min(deadline, Clock::now() + stepTimeout)))
        return std::nullopt;
    return ReceiveUntilClosed(fd.Get(), deadline);
}

} // namespace tarvik
