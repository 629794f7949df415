#pragma once

#include "platform/Paths.h"

namespace tarvik {

// Program files beside the executable (a build tree) or in <prefix>/share/tarvik (an install);
// user data in $XDG_CONFIG_HOME, else ~/.config.
class LinuxPaths final : public Paths {
public:
    std::filesystem::path applicationFolder() const override;
    std::filesystem::path userDataBase() const override;
};

// The folder of the running executable.
std::filesystem::path executableFolder();

} // namespace tarvik
