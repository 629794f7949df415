#pragma once

#include "platform/WindowHost.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

struct FileDialogRequest {
    std::u16string title;
    // Pairs of description and pattern, as in "Profile files (*.psf)".
    std::u16string filter;
    // Extension added to a name typed without one, e.g. u"psf".
    std::u16string defaultExtension;
    std::u16string initialName;
    // Empty: the folder of the last file chosen in this run, else the user's home folder.
    std::filesystem::path initialFolder;
    // The first filter lists only programs (files the user may run), whatever its pattern says:
    // programs on Linux carry no extension to filter by.
    bool firstFilterPrograms = false;
};

// The desktop's open and save dialogs. nullopt when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::filesystem::path> openFile(WindowId owner, const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> saveFile(WindowId owner, const FileDialogRequest& request) = 0;
};

} // namespace tarvik
