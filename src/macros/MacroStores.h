#pragma once

#include "MacroItemLocation.h"
#include "MacroLibrary.h"

#include <filesystem>

namespace tarvik {

// The process-wide macro state, each part reached through its one accessor: the library, the
// location selected in the macro manager or the macro chooser (read when a macro is assigned to a
// button), and the header location of the last file read by an import.
[[nodiscard]] MacroLibrary& TheMacroLibrary();
[[nodiscard]] MacroItemLocation& SelectedMacroLocation();
[[nodiscard]] MacroItemLocation& ImportSelectedLocation();

// <configFolder>/MacroLibraryFile.mlf
[[nodiscard]] std::filesystem::path MacroLibraryPath(const std::filesystem::path& configFolder);

// Start-up, and again after the macro manager has closed: reads the library file into
// TheMacroLibrary(), discarding its header location. A missing or unopenable file leaves the
// library as it was (empty at start-up); a damaged one leaves what could be read. A file that is
// there but could not be read whole is kept as MacroLibraryFile.mlf.bad before the macro manager
// writes over it. True when the whole file was read.
bool LoadMacroLibraryFile(const std::filesystem::path& configFolder);

// The macro manager's save: writes TheMacroLibrary() with no selection in the header.
[[nodiscard]] bool SaveMacroLibraryFile(const std::filesystem::path& configFolder);

// Everything back to the start-up state: an empty library with counter 1, no selections.
void ResetMacroStores();

} // namespace tarvik
