#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

// Where the single-instance lock and socket may live: a folder that only this user can enter, so
// no other user can take the lock, read the socket's name or connect to it.
struct InstanceFolderSources {
    std::string runtimeFolder; // $XDG_RUNTIME_DIR
    std::string cacheFolder;   // $XDG_CACHE_HOME
    std::string homeFolder;    // $HOME
};

struct InstanceFolder {
    std::filesystem::path path;
    bool fallback = false; // the runtime folder did not qualify; the cache folder's one is used
};

// The runtime folder when it is an absolute path to a folder (not a link) owned by this user with
// mode 0700. Otherwise a folder of the program's own under the cache folder ($XDG_CACHE_HOME when
// absolute, else $HOME/.cache), created 0700 and checked the same way (a looser mode on it is
// tightened). Nothing when neither qualifies: never a shared temporary folder.
[[nodiscard]] std::optional<InstanceFolder> FindInstanceFolder(const InstanceFolderSources& sources);

// The sources from this process's environment.
[[nodiscard]] InstanceFolderSources InstanceFolderSourcesFromEnvironment();

} // namespace tarvik
