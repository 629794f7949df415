/*
 * Picks the demo's data folder from an optional user choice, or falls back to a fixed folder in
 * the per-user data area.
 */
#include "app/DemoPaths.h"

#include <system_error>

namespace tarvik {

namespace {

constexpr char kDemoDataFolderName[] = "TarvikDemo";

} // namespace

std::filesystem::path DemoDataFolder(const Paths& system, const char* chosen)
{
    if (!chosen || !*chosen)
        return system.UserDataBase() / kDemoDataFolderName;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(chosen, error);
    // When the absolute form cannot be made, the path is used exactly as given.
    return error ? std::filesystem::path(chosen) : absolute;
}

} // namespace tarvik
