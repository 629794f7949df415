#pragma once

#include "platform/Paths.h"

namespace tarvik {

// Program files beside the executable (a build tree) or in <prefix>/share/tarvik (an install);
// user data in $XDG_CONFIG_HOME, else ~/.config.
class LinuxPaths final : public Paths {
public:
    LinuxPaths();
    std::filesystem::path ApplicationFolder() const override { return applicationFolder_; }
    std::filesystem::path UserDataBase() const override;
    std::vector<std::filesystem::path> DeviceRuleFolders() const override;

private:
    // Found once: the program's files do not move while it runs.
    std::filesystem::path applicationFolder_;
};

// The folder of the running executable.
std::filesystem::path ExecutableFolder();

} // namespace tarvik
