#pragma once

#include <filesystem>
#include <vector>

namespace tarvik {

// Folders the program is given by the system.
class Paths {
public:
    virtual ~Paths() = default;
    // The folder of the program's own files (skins, shipped language files).
    virtual std::filesystem::path ApplicationFolder() const = 0;
    // The per-user folder that application data folders are made in.
    virtual std::filesystem::path UserDataBase() const = 0;
    // The user's data folder of a program that names its folder `name`: that name in the per-user
    // folder, unless the paths say otherwise (the demo keeps a folder of its own).
    virtual std::filesystem::path DataFolder(const std::filesystem::path& name) const { return UserDataBase() / name; }
    // The folders the system's device manager reads its rules from: a rule of ours in one of them
    // decides who may open the mouse.
    virtual std::vector<std::filesystem::path> DeviceRuleFolders() const = 0;
};

} // namespace tarvik
