#pragma once

#include "ProfileSettings.h"
#include "ReadResult.h"

#include <filesystem>

namespace tarvik {

// The profile file: "[Setting]" and 104 lines in a fixed order (twenty general entries, the DPI
// group, polling rate, lighting zones 1 and 2, six lines per button).

// Writes `profile` to `path`, replacing the file as a whole. False when the file could not be
// written; the old file is then unchanged.
[[nodiscard]] bool WriteProfileFile(const std::filesystem::path& path, const ProfileSettings& profile);

// Reads `path` into `profile`, line by line in the writer's order. Stops at the first line that is
// missing or breaks its rule; `profile` then holds a partial read and must be discarded. Fields the
// file does not carry keep their values (the loop settings of the buttons' macros), except each
// macro's command count, which is counted from its used actions.
ReadResult ReadProfileFile(const std::filesystem::path& path, ProfileSettings& profile);

} // namespace tarvik
