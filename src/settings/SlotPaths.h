#pragma once

#include "Configuration.h"

#include <filesystem>

namespace tarvik {

// Makes every ProfileSlot<n>URL name a file the program may write: a ".psf" file directly in the
// data folder's config folder, given by its absolute path, that is a regular file or does not exist
// yet, and that no other slot uses (by its value or as its default file). Any other value (empty,
// relative, a Windows path, outside the config folder, a hidden name, a symbolic link, a folder) is
// replaced by the slot's default file. Returns whether any value was replaced.
bool RepairSlotPaths(Configuration& configuration, const std::filesystem::path& dataFolder);

} // namespace tarvik
