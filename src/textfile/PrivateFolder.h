#pragma once

#include <filesystem>

namespace tarvik {

// Makes `folder` a folder that only its owner can enter: created with mode 0700 when missing
// (with any missing parents as the system makes them), and an existing folder of ours that lets
// group or others in is tightened to its owner's part of the mode. False when there is no folder
// at `folder` afterwards. Failures are logged.
bool EnsurePrivateFolder(const std::filesystem::path& folder);

// Takes group and others off every regular file of ours directly in `folder` (links are not
// followed), so that what an older version or a copy by hand left readable is private from the
// start, not from its next save. Failures are logged.
void RestrictFilesToOwner(const std::filesystem::path& folder);

} // namespace tarvik
