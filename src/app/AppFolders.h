#pragma once

#include <filesystem>

namespace tarvik {

class Paths;

// Where the program's own files and the user's files are, for the whole run.
struct AppFolders {
    std::filesystem::path application; // skins and shipped language files
    std::filesystem::path data;        // the user's data folder
    std::filesystem::path config;      // data / "config": configuration, profiles, languages, macros
};

// Finds the folders, creates the user's data and config folders when missing (mode 0700; an
// existing one that others may enter is tightened) and removes the temporary files that a save
// cut short left in them. A folder that cannot be created is not an error here: the program runs
// on defaults and writes nothing there.
AppFolders PrepareAppFolders(const Paths& paths);

// The folders of this run.
const AppFolders& Folders();
void SetFolders(AppFolders folders);

} // namespace tarvik
