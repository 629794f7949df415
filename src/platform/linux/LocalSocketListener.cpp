#include "platform/linux/LocalSocketListener.h"

#include "platform/Log.h"
#include "platform/linux/LocalSocketAddress.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace tarvik {

namespace {

constexpr mode_t kOwnerOnly = 0600;

bool Failed(const char* operation, const std::string& path)
{
    LogError(LogArea::Ui, std::string("local socket: ") + operation + ": " + ErrnoText(errno), path);
    return false;
}

} // namespace

LocalSocketListener::~LocalSocketListener()
{
    struct stat info {};
    if (fd_ && ::lstat(path_.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
        (void)::unlink(path_.c_str());
}

bool LocalSocketListener::Listen(const std::string& path, int backlog)
{
    const std::optional<sockaddr_un> address = LocalSocketAddress(path);
    if (!address) {
        LogError(LogArea::Ui,
                 "local socket: the path does not fit a socket address (at most "
                     + std::to_string(sizeof address->sun_path - 1) + " bytes)",
                 path);
        return false;
    }
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd)
        return Failed("socket", path);
    // bind() gives the file the socket's own mode (less the umask): set on the socket first, the
    // file is never open to others, not even for a moment, and no process-wide umask changes
    // under the other threads' feet.
    if (::fchmod(fd.Get(), kOwnerOnly) != 0)
        return Failed("fchmod", path);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
        (void)::unlink(path.c_str());
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Failed("bind", path);
    if (::lstat(path.c_str(), &info) != 0 || ::listen(fd.Get(), backlog) != 0) {
        Failed("listen", path);
        (void)::unlink(path.c_str());
        return false;
    }
    fd_ = std::move(fd);
    path_ = path;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    return true;
}

UniqueFd LocalSocketListener::Accept()
{
    for (;;) {
        const int fd = ::accept4(fd_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0)
            return UniqueFd(fd);
        // A connection that its client gave up before it was accepted is no reason to stop.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN)
            Failed("accept", path_);
        return UniqueFd();
    }
}

} // namespace tarvik
