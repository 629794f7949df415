#include "platform/linux/UniqueFd.h"

#include <unistd.h>

#include <utility>

namespace tarvik {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other)
        Reset(other.Release());
    return *this;
}

void UniqueFd::Reset(int fd)
{
    // close() is not retried on EINTR: on Linux the descriptor is gone either way, and closing it
    // again could close one that another thread has just opened.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

int UniqueFd::Release()
{
    return std::exchange(fd_, -1);
}

} // namespace tarvik
