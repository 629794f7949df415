#include "BadCopy.h"

#include "AtomicFileWriter.h"
#include "platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBadSuffix = ".bad";
constexpr char kCopyNumberSeparator = '.';
// Copy 0 and the numbered ones after it; past this the file is held rather than a folder filled.
constexpr int kBadCopyNames = 10;
constexpr std::size_t kReadChunk = 64 * 1024;

// The damaged files no copy could be kept of. Saves run on the user-interface thread, but the
// list is small and a lock keeps it right from anywhere.
std::mutex heldMutex;
std::vector<fs::path> held;

void Hold(const fs::path& path)
{
    const std::lock_guard lock(heldMutex);
    if (std::find(held.begin(), held.end(), path) == held.end())
        held.push_back(path);
}

void Release(const fs::path& path)
{
    const std::lock_guard lock(heldMutex);
    held.erase(std::remove(held.begin(), held.end(), path), held.end());
}

bool IsHeld(const fs::path& path)
{
    const std::lock_guard lock(heldMutex);
    return std::find(held.begin(), held.end(), path) != held.end();
}

// The bytes of the regular file at `path`, not following a link; nothing when it cannot be read.
std::optional<std::string> ReadRegularFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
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

// A .bad name may take a copy when nothing is there, or an older copy of ours that is not a folder.
bool MayTakeCopy(const fs::path& bad)
{
    struct stat info {};
    if (::lstat(bad.c_str(), &info) != 0)
        return errno == ENOENT;
    return !S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// Keeps what lies at `path` (described by `info`) as `bad`; false when it could not.
bool KeepAs(const fs::path& path, const struct stat& info, const fs::path& bad)
{
    if (S_ISREG(info.st_mode)) {
        const std::optional<std::string> bytes = ReadRegularFile(path);
        if (bytes && WriteCopy(bad, *bytes)) {
            LogError(LogArea::Files, "kept what could not be read as " + bad.string());
            return true;
        }
    }
    // Moving needs no room for the bytes: it also serves a file whose copy did not fit.
    if (::rename(path.c_str(), bad.c_str()) != 0) {
        const int error = errno;
        LogError(LogArea::Files, "move aside a file that could not be read: " + ErrnoText(error), bad.string());
        errno = error;
        return false;
    }
    LogError(LogArea::Files, "moved what could not be read to " + bad.string());
    return true;
}

} // namespace

fs::path BadCopyPath(const fs::path& path, int copy)
{
    fs::path bad = path;
    bad += kBadSuffix;
    if (copy > 0)
        bad += kCopyNumberSeparator + std::to_string(copy);
    return bad;
}

bool KeepBadCopy(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
        Release(path);
        return true;
    }
    // Every .bad name taken by something that is not ours to replace counts as "exists".
    int failure = EEXIST;
    for (int copy = 0; copy < kBadCopyNames; ++copy) {
        const fs::path bad = BadCopyPath(path, copy);
        if (!MayTakeCopy(bad))
            continue;
        if (KeepAs(path, info, bad)) {
            Release(path);
            return true;
        }
        failure = errno;
    }
    LogError(LogArea::Files, "no copy of a file that could not be read could be kept; it is left as it is",
             path.string());
    Hold(path);
    errno = failure;
    return false;
}

bool MayReplace(const fs::path& path)
{
    return !IsHeld(path) || KeepBadCopy(path);
}

std::vector<fs::path> HeldDamagedFiles()
{
    const std::lock_guard lock(heldMutex);
    return held;
}

} // namespace tarvik
