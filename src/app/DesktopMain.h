#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tarvik {

class Paths;
class QtPlatform;

// What a variant of the program adds to the desktop platform for its run (the demo's virtual
// mouse and its console). It is destroyed before the platform and Qt.
class DesktopAddition {
public:
    virtual ~DesktopAddition() = default;
};

struct DesktopProgram {
    // The name under which one copy per user runs; a second start with it activates the first.
    std::string instanceName;
    // Adds to the platform before the program starts; may be empty or return nothing.
    std::function<std::unique_ptr<DesktopAddition>(QtPlatform&)> attach;
    // The user's data folder of this variant, where --language writes its choice; empty: the
    // program's own folder in the per-user folder.
    std::function<std::filesystem::path(const Paths&)> dataFolder;
};

// Runs the program on the desktop: checks for a display, sets up Qt and the platform, lets the
// program attach its additions, runs until the program ends. Returns the process exit code.
int RunOnDesktop(int argc, char* argv[], const DesktopProgram& program);

} // namespace tarvik
