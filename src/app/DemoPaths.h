#pragma once

#include "platform/Paths.h"

namespace tarvik {

// The demo's folders: the program's own files where the program finds them, and a data folder of
// its own, so that trying the demo never reads or changes a real user's profiles.
class DemoPaths final : public Paths {
public:
    DemoPaths(const Paths& system, std::filesystem::path dataFolder)
        : system_(system), dataFolder_(std::move(dataFolder))
    {
    }
    std::filesystem::path ApplicationFolder() const override { return system_.ApplicationFolder(); }
    std::filesystem::path UserDataBase() const override { return system_.UserDataBase(); }
    std::filesystem::path DataFolder(const std::filesystem::path&) const override { return dataFolder_; }
    std::vector<std::filesystem::path> DeviceRuleFolders() const override { return system_.DeviceRuleFolders(); }

private:
    const Paths& system_;
    std::filesystem::path dataFolder_;
};

// The demo's data folder: the folder named by `chosen` (the TARVIK_DEMO_DATA variable; null or
// empty when not set), taken from the current folder when relative; otherwise "TarvikDemo" in
// the per-user folder, beside the program's real data folder.
std::filesystem::path DemoDataFolder(const Paths& system, const char* chosen);

} // namespace tarvik
