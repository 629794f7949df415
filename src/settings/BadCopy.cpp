/*
 * Sets aside a file that could not be read under its name plus ".bad", replacing any earlier such
 * copy. A regular file is copied through an atomic write and stays where it is. A link or other
 * file, or a regular file whose copy fails, is renamed instead. Each outcome and each failure is
 * logged.
 */
#include "BadCopy.h"

#include "AtomicFileWriter.h"
#include "platform/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBadSuffix = ".bad";
constexpr std::size_t kReadChunk = 64 * 1024;

// The bytes of the regular file at `path`, not following a link; nothing when it cannot be read.
std::optional<std::string> ReadRegularFile(const fs::path& path)
{
    // O_NOFOLLOW fails on a link, and O_NONBLOCK keeps opening a FIFO from hanging before fstat
    // rejects it as not regular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // The buffer grows by 64 KiB before each read and is cut back to what arrived; a read of 0
    // ends the loop.
    while (ok) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kReadChunk);
        const ssize_t got = ::read(fd, bytes.data() + had, kReadChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        ok = got >= 0;
        bytes.resize(had + static_cast<std::size_t>(ok ? got : 0));
        if (got == 0)
            break;
    }
    ::close(fd);
    return ok ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

bool WriteCopy(const fs::path& target, const std::string& bytes)
{
    AtomicFileWriter writer(target);
    if (!writer.Open())
        return false;
    writer.Write(bytes);
    return writer.Commit();
}

} // namespace

// "settings.ini" becomes "settings.ini.bad".
fs::path BadCopyPath(const fs::path& path)
{
    fs::path bad = path;
    bad += kBadSuffix;
    return bad;
}

void KeepBadCopy(const fs::path& path)
{
    struct stat info {};
    // lstat looks at a link itself rather than its target; a missing path leaves nothing to keep.
    if (::lstat(path.c_str(), &info) != 0)
        return;
    const fs::path bad = BadCopyPath(path);
    // The older copy goes first, so that the new one is never written through a link left there.
    struct stat older {};
    // A directory at the .bad name is left alone, and a failed removal is logged but does not stop
    // the attempt.
    if (::lstat(bad.c_str(), &older) == 0 && !S_ISDIR(older.st_mode) && ::unlink(bad.c_str()) != 0)
        logError(LogArea::Files, "remove an older .bad copy: " + errnoText(errno), bad.string());
    if (S_ISREG(info.st_mode)) {
        const std::optional<std::string> bytes = ReadRegularFile(path);
        if (bytes && WriteCopy(bad, *bytes)) {
            logError(LogArea::Files, "kept what could not be read as " + bad.string());
            return;
        }
    }
    // After a rename the original path no longer exists; a rename onto a directory fails and is
    // logged.
    if (::rename(path.c_str(), bad.c_str()) != 0) {
        logError(LogArea::Files, "move aside a file that could not be read: " + errnoText(errno), path.string());
        return;
    }
    logError(LogArea::Files, "moved what could not be read to " + bad.string());
}

} // namespace tarvik
