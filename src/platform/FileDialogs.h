#pragma once

#include "platform/WindowHost.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The path with ".<extension>" added when its file name has no extension. A native save dialog (a
// desktop portal) may hand back a name as typed, without the default extension it was given.
[[nodiscard]] std::filesystem::path WithDefaultExtension(std::filesystem::path path, const std::u16string& extension);

// One entry of a filter text: what it is called and the name patterns it lets through.
struct FileFilter {
    std::u16string name;
    std::vector<std::u16string> patterns;
    bool operator==(const FileFilter&) const = default;
};

// The entries of a filter text as requests carry it, "Profile files (*.psf);;All files (*)": each
// named by its text before the parenthesis (the whole text when that is empty), its patterns
// separated by blanks. An entry without parentheses is a name without patterns.
[[nodiscard]] std::vector<FileFilter> ParseFileFilters(std::u16string_view text);

// The desktop's open and save dialogs. nullopt when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::filesystem::path> OpenFile(WindowId owner, const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> SaveFile(WindowId owner, const FileDialogRequest& request) = 0;
};

} // namespace tarvik
