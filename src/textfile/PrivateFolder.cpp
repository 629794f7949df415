/*
 * Keeps a folder and its files private to their owner with stat, mkdir and chmod.
 * EnsurePrivateFolder creates the folder with mode 0700 or tightens an existing one;
 * RestrictFilesToOwner tightens the regular files directly inside it. Only objects owned by the
 * effective user are changed, and each failure is logged rather than stopping the work.
 */
#include "PrivateFolder.h"

#include "platform/Log.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kOwnerBits = 0700;
constexpr mode_t kPermissionBits = 07777;

} // namespace

bool EnsurePrivateFolder(const std::filesystem::path& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        std::error_code error;
        // The error is ignored here; the mkdir below reports any failure.
        if (folder.has_parent_path())
            std::filesystem::create_directories(folder.parent_path(), error);
        // EEXIST is accepted, since something may have appeared in between; the final stat
        // decides.
        if (::mkdir(folder.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            LogError(LogArea::Files, "create a folder: " + ErrnoText(errno), folder.string());
            return false;
        }
        return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    if (!S_ISDIR(info.st_mode)) {
        LogError(LogArea::Files, "create a folder: something else has its name", folder.string());
        return false;
    }
    const mode_t mode = info.st_mode & kPermissionBits;
    // mode & kOwnerBits keeps the owner's bits and drops group, others and the setuid, setgid and
    // sticky bits: 0755 becomes 0700, and so does 02770.
    if (info.st_uid == ::geteuid() && (mode & ~kOwnerBits) != 0 && ::chmod(folder.c_str(), mode & kOwnerBits) != 0)
        LogError(LogArea::Files, "restrict a folder to its owner: " + ErrnoText(errno), folder.string());
    return true;
}

void RestrictFilesToOwner(const std::filesystem::path& folder)
{
    std::error_code error;
    // An error in listing ends the loop without a log.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        struct stat info {};
        // lstat, so symbolic links are skipped rather than followed.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const mode_t mode = info.st_mode & kPermissionBits;
        if ((mode & ~kOwnerBits) != 0 && ::chmod(path.c_str(), mode & kOwnerBits) != 0)
            LogError(LogArea::Files, "restrict a file to its owner: " + ErrnoText(errno), path.string());
    }
}

} // namespace tarvik
