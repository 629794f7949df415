#pragma once

#include <filesystem>
#include <string_view>

namespace tarvik {

// Copies each of the three language files that is missing from `configFolder` there from the
// program's `programLangFolder`. A missing selection file (a first start) is written anew,
// selecting `firstStartLanguage`. Files already in the config folder are the user's and are never
// overwritten. Returns whether every language file is present in the config folder afterwards.
bool InstallLanguageFiles(const std::filesystem::path& programLangFolder, const std::filesystem::path& configFolder,
                          std::u16string_view firstStartLanguage);

// Writes the selection file at `target`, selecting `language` (a code such as "EN"), in place of
// whatever was there. False when it could not be written.
[[nodiscard]] bool WriteLanguageSelection(const std::filesystem::path& target, std::u16string_view language);

} // namespace tarvik
