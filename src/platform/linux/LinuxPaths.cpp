/*
 * Finds the program's data folder from the executable's location, and the user's configuration
 * base from the environment. It also lists the folders udev reads rules from.
 */
#include "platform/linux/LinuxPaths.h"

#include <cstdlib>
#include <system_error>

namespace tarvik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkinsFolder = "skins";
constexpr const char* kInstalledData = "../share/tarvik";

fs::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

} // namespace

fs::path ExecutableFolder()
{
    std::error_code error;
    // When /proc/self/exe cannot be read, the current folder is used instead; if that fails too,
    // the result is an empty path.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : self.parent_path();
}

namespace {

fs::path FindApplicationFolder()
{
    const fs::path here = ExecutableFolder();
    std::error_code error;
    // A skins folder beside the executable marks a build tree. Otherwise ../share/tarvik is tried,
    // so /usr/bin leads to /usr/share/tarvik. When neither has a skins folder, the executable's
    // own folder is kept.
    if (fs::is_directory(here / kSkinsFolder, error))
        return here;
    const fs::path installed = (here / kInstalledData).lexically_normal();
    return fs::is_directory(installed / kSkinsFolder, error) ? installed : here;
}

} // namespace

LinuxPaths::LinuxPaths() : applicationFolder_(FindApplicationFolder()) {}

fs::path LinuxPaths::UserDataBase() const
{
    const fs::path config = FromEnvironment("XDG_CONFIG_HOME");
    if (config.is_absolute())
        return config;
    // With $HOME unset, the result is the relative path .config.
    return FromEnvironment("HOME") / ".config";
}

std::vector<fs::path> LinuxPaths::DeviceRuleFolders() const
{
    // udev reads these and no others: a rule below another prefix (/usr/local) is never applied.
    return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
}

} // namespace tarvik
