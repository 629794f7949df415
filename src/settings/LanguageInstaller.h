#pragma once

#include <filesystem>

namespace tarvik {

// Copies each language file (the three language texts and the selection file) that is missing
// from `configFolder` there from the program's `programLangFolder`. Files already in the config
// folder are the user's and are never overwritten. Returns whether every language file is present
// in the config folder afterwards.
bool InstallLanguageFiles(const std::filesystem::path& programLangFolder, const std::filesystem::path& configFolder);

} // namespace tarvik
