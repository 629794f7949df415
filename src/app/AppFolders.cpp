#include "app/AppFolders.h"

#include "app/MainWindowIds.h"
#include "platform/Paths.h"
#include "settings/SettingsConstants.h"
#include "textfile/AtomicFileWriter.h"
#include "textfile/PrivateFolder.h"

namespace tarvik {

namespace fs = std::filesystem;

namespace {

AppFolders g_folders;

// The folder and its files are private to the user (the macro library holds recorded
// keystrokes), and what a killed save left behind in it is cleared away.
void PrepareDataFolder(const fs::path& folder)
{
    if (!EnsurePrivateFolder(folder))
        return;
    RestrictFilesToOwner(folder);
    (void)AtomicFileWriter::RemoveStaleTemporaryFiles(folder);
}

} // namespace

AppFolders PrepareAppFolders(const Paths& paths)
{
    AppFolders folders;
    folders.application = paths.ApplicationFolder();
    folders.data = paths.DataFolder(kDataFolderName);
    PrepareDataFolder(folders.data);
    folders.config = folders.data / kConfigFolderName;
    PrepareDataFolder(folders.config);
    return folders;
}

const AppFolders& Folders() { return g_folders; }

void SetFolders(AppFolders folders) { g_folders = std::move(folders); }

} // namespace tarvik
