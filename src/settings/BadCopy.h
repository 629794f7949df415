#pragma once

#include <filesystem>

namespace tarvik {

// The name beside `path` that keeps what was there before the program wrote over it: <name>.bad.
[[nodiscard]] std::filesystem::path BadCopyPath(const std::filesystem::path& path);

// Called before a file that could not be read is written over, so the user can recover it by
// hand: keeps what lies at `path` as <name>.bad, replacing an older one. A regular file is copied
// byte for byte and stays where it is; anything else at that name (a file that cannot be read, a
// symbolic link, a folder, a FIFO) is moved to the .bad name, so the new file takes its place and
// is never written through a link. Does nothing when nothing is at `path`. Failures are logged.
void KeepBadCopy(const std::filesystem::path& path);

} // namespace tarvik
