/*
 * Hands fuzz input to file readers through one memfd, reused on every call and reached by a
 * /proc/self/fd path.
 */
#include "FuzzInputFile.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace tarvik::fuzz {

std::filesystem::path InputFile(const std::uint8_t* data, std::size_t size)
{
    static const int fd = ::memfd_create("tarvik-fuzz-input", MFD_CLOEXEC);
    // Emptied to zero length first, so a shorter input leaves nothing of the previous one.
    if (fd < 0 || ::ftruncate(fd, 0) != 0)
        std::abort();
    std::size_t written = 0;
    // pwrite may write less than asked, so it loops until all bytes are in.
    while (written < size) {
        const ssize_t n = ::pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        if (n <= 0)
            std::abort();
        written += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace tarvik::fuzz
