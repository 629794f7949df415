/*
 * Picks a folder that only this user can enter for per-user instance files. It takes
 * $XDG_RUNTIME_DIR when that already passes IsPrivateFolder. Otherwise it uses a tarvik folder
 * under the cache folder, which it creates, tightens to 0700 and then checks the same way.
 */
#include "platform/linux/InstanceFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarvik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCacheFolderInHome = ".cache";
constexpr const char* kOwnFolderName = "tarvik";
constexpr mode_t kPrivateMode = 0700;
constexpr mode_t kGroupAndOthers = 0077;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder itself (not a link to one) that belongs to this user and lets nobody else in.
bool IsPrivateFolder(const fs::path& folder)
{
    struct stat info {};
    // lstat describes a symbolic link itself, so S_ISDIR fails for a link even when the link
    // points at a folder.
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & kGroupAndOthers) == 0;
}

std::optional<fs::path> OwnCacheFolder(const InstanceFolderSources& sources)
{
    // A relative or empty cache folder falls back to $HOME/.cache; a relative or empty home gives
    // no folder at all.
    fs::path cache = sources.cacheFolder;
    if (!cache.is_absolute()) {
        const fs::path home = sources.homeFolder;
        if (!home.is_absolute())
            return std::nullopt;
        cache = home / kCacheFolderInHome;
    }
    std::error_code error;
    // Failures to create or chmod are ignored here and below. The final IsPrivateFolder check
    // alone decides, so such a failure shows up only as no result.
    fs::create_directories(cache, error);
    const fs::path folder = cache / kOwnFolderName;
    (void)::mkdir(folder.c_str(), kPrivateMode);
    struct stat info {};
    // Our own folder with a looser mode (made by hand, or by an older version) is tightened.
    if (::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & kGroupAndOthers) != 0)
        (void)::chmod(folder.c_str(), kPrivateMode);
    if (!IsPrivateFolder(folder))
        return std::nullopt;
    return folder;
}

} // namespace

std::optional<InstanceFolder> FindInstanceFolder(const InstanceFolderSources& sources)
{
    const fs::path runtime = sources.runtimeFolder;
    if (runtime.is_absolute() && IsPrivateFolder(runtime))
        return InstanceFolder{runtime, false};
    if (std::optional<fs::path> cache = OwnCacheFolder(sources))
        return InstanceFolder{*cache, true};
    return std::nullopt;
}

InstanceFolderSources InstanceFolderSourcesFromEnvironment()
{
    return {Environment("XDG_RUNTIME_DIR"), Environment("XDG_CACHE_HOME"), Environment("HOME")};
}

} // namespace tarvik
