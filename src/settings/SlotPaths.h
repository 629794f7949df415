#pragma once

#include "Configuration.h"

#include <filesystem>

namespace tarvik {

// Makes every ProfileSlot<n>URL name the slot's own file, <data folder>/config/default<n>.psf,
// spelled exactly as the program spells it. The value is a path that the kernel will open: any
// other text (empty, relative, a Windows path, another name or folder, a "." or ".." component, a
// NUL or other control character that would cut the path short) is replaced by the slot's own
// file. What lies at that name is the loader's and the writer's concern: a link there is never
// written through. Returns whether any value was replaced.
bool RepairSlotPaths(Configuration& configuration, const std::filesystem::path& dataFolder);

} // namespace tarvik
