#pragma once

#include "MacroItemLocation.h"
#include "MacroLibrary.h"

#include <filesystem>

namespace tarvik {

// The model side of the macro manager's file commands. Both export kinds write the whole library
// in the library file format, with the selection at export time in the header; the imports read a
// file into a temporary library and copy from it what that header location designates into
// `library`, below the selected folder or at the root. Imported macros keep their names, loop
// settings, command counts and all 336 action slots, and take new MacroKeyIndex values from
// `library`'s counter.

enum class ImportOutcome {
    Imported,  // items were created; `selection` names the last one created at the top level
    NameClash, // a top-level name is taken where it would go (UI text 241); nothing was added
    NoSource,  // the file designates nothing (missing, unreadable, or an empty location)
    NoRoom,    // nothing fitted where the items would go; nothing was added
};

// Export macro: writes the library when `selection` is a macro item; false, writing nothing,
// otherwise or when the file cannot be written.
[[nodiscard]] bool ExportMacro(const std::filesystem::path& path, const MacroLibrary& library,
                               const MacroItemLocation& selection);

// Export all: writes the library with `selection` (stage -1 for everything) in the header.
[[nodiscard]] bool ExportAll(const std::filesystem::path& path, const MacroLibrary& library,
                             const MacroItemLocation& selection);

// Import macro: the item at the file's header location becomes a new macro placed as addMacro
// places it for `selection` (a folder yields an empty macro with the folder's name). On Imported,
// a selected folder is opened and `selection` names the new macro. `importSelected` receives the
// header location.
ImportOutcome ImportMacro(const std::filesystem::path& path, MacroLibrary& library, MacroItemLocation& selection,
                          MacroItemLocation& importSelected);

// Import all. The file's header location S designates the source: stage -1 the root items; a
// folder itself with its contents; a macro together with its later siblings. Each top-level source
// item is created for `selection` as addMacro / addFolder place it, a folder with its macros and,
// where the tree allows a sub-folder, its sub-folders with their macros; items that do not fit or
// clash inside a new folder are left out. Stage-2 folders are never copied. Before anything is
// created every top-level name is checked against the destination parent, and one clash imports
// nothing. A selected folder is opened. `selection` ends at the last item created at the top level,
// or stays where it was. `importSelected` receives S.
ImportOutcome ImportAll(const std::filesystem::path& path, MacroLibrary& library, MacroItemLocation& selection,
                        MacroItemLocation& importSelected);

} // namespace tarvik
