#include "app/AppFolders.h"

#include "app/MainWindowIds.h"
#include "platform/Paths.h"
#include "settings/SettingsConstants.h"

#include <system_error>

namespace tarvik {

namespace fs = std::filesystem;

namespace {

AppFolders g_folders;

void createIfMissing(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        fs::create_directories(folder, error);
}

} // namespace

AppFolders PrepareAppFolders(const Paths& paths)
{
    AppFolders folders;
    folders.application = paths.applicationFolder();
    folders.data = paths.dataFolder(kDataFolderName);
    createIfMissing(folders.data);
    folders.config = folders.data / kConfigFolderName;
    createIfMissing(folders.config);
    return folders;
}

const AppFolders& Folders() { return g_folders; }

void SetFolders(AppFolders folders) { g_folders = std::move(folders); }

} // namespace tarvik
