/*
 * Chooses a file dialog's start folder and remembers the folder of each chosen file.
 */
#include "platform/FileDialogFolder.h"

namespace tarvik {

std::filesystem::path FileDialogFolder::StartFolder(const std::filesystem::path& requested,
                                                    const std::filesystem::path& home) const
{
    if (!requested.empty())
        return requested;
    return last_.empty() ? home : last_;
}

void FileDialogFolder::Remember(const std::filesystem::path& chosenFile)
{
    // A bare file name has no folder, so the last remembered folder stays.
    if (chosenFile.has_parent_path())
        last_ = chosenFile.parent_path();
}

} // namespace tarvik
