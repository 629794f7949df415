#pragma once

#include <filesystem>

namespace tarvik {

// Where a file dialog starts: the folder the request names, else the folder of the last file the
// user chose in this run (in any file dialog), else the home folder.
class FileDialogFolder {
public:
    [[nodiscard]] std::filesystem::path StartFolder(const std::filesystem::path& requested,
                                                    const std::filesystem::path& home) const;
    // The user chose this file: its folder is where the next dialog without a folder starts.
    void Remember(const std::filesystem::path& chosenFile);

private:
    std::filesystem::path last_;
};

} // namespace tarvik
