#pragma once

#include <filesystem>
#include <vector>

namespace tarvik {

// The names beside `path` that keep what was there before the program wrote over it:
// <name>.bad for copy 0, then <name>.bad.1, <name>.bad.2, ... for the copies tried when an
// earlier name cannot be used.
[[nodiscard]] std::filesystem::path BadCopyPath(const std::filesystem::path& path, int copy = 0);

// Called before a file that could not be read is written over, so the user can recover it by
// hand: keeps what lies at `path` under the first of its .bad names that is free or holds an
// older copy of ours (a folder or something of another user there is left alone, and the next
// name tried). A regular file is copied byte for byte and stays where it is; anything else at
// that name (a file that cannot be read, a symbolic link, a folder, a FIFO), and a file whose copy
// found no room, is moved to the .bad name, so the new file takes its place and is never written
// through a link.
//
// True when the bytes are safe: kept, or nothing was at `path`. When no copy could be kept the
// file is held: the program does not replace it (AtomicFileWriter refuses) until a later attempt
// to keep it succeeds; errno then tells why the last attempt failed. Failures are logged.
[[nodiscard]] bool KeepBadCopy(const std::filesystem::path& path);

// Whether `path` may be replaced: true unless it is a held damaged file that still cannot be
// kept (each call tries again; errno then tells why).
[[nodiscard]] bool MayReplace(const std::filesystem::path& path);

// The damaged files held now, in the order they were held.
[[nodiscard]] std::vector<std::filesystem::path> HeldDamagedFiles();

} // namespace tarvik
