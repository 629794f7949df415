#pragma once

#include "MacroItemLocation.h"
#include "MacroLibrary.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace tarvik {

// The macro library text file (also the format of the .mkf and .mbf export files): UTF-16LE with
// the mark FF FE and LF line ends; "[MacroLibrary]", the counter, the selection line, then one
// block per used slot, stage 0 first, stage-1 blocks indented by one tab and stage-2 blocks by two.
// Lines are read by position; the text before a line's "=" is never looked at.

// Reads `path` into `library`. A file that cannot be opened returns false and changes nothing.
// Otherwise the library is cleared first (its counter stays until the file's header replaces it)
// and `headerLocation` receives the header's selection line. Reading stops with false at the first
// malformed line, a wrong header, an "AllAction=" value that is not 2688 characters long, or an end
// of file inside a block; the items read before stay. Items whose location lies outside the tree
// are skipped. True when the whole file was read.
bool LoadLibrary(const std::filesystem::path& path, MacroLibrary& library, MacroItemLocation& headerLocation);

// The text of the file for `library` with `selection` in the header, handed to `write` in pieces
// (the header, then one item at a time) so that a large library is never held twice.
void WriteLibraryText(const MacroLibrary& library, const MacroItemLocation& selection,
                      const std::function<void(std::u16string_view)>& write);

// Writes `library` to `path` with `selection` in the header. The file is replaced atomically:
// on false (the folder cannot be written, the disk is full) the old file is unchanged.
[[nodiscard]] bool SaveLibrary(const std::filesystem::path& path, const MacroLibrary& library,
                               const MacroItemLocation& selection);

} // namespace tarvik
