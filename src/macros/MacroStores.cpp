#include "MacroStores.h"

#include "MacroLibraryFile.h"
#include "platform/Log.h"
#include "textfile/BadCopy.h"

namespace tarvik {

MacroLibrary& TheMacroLibrary()
{
    static MacroLibrary library;
    return library;
}

MacroItemLocation& SelectedMacroLocation()
{
    static MacroItemLocation location;
    return location;
}

MacroItemLocation& ImportSelectedLocation()
{
    static MacroItemLocation location;
    return location;
}

std::filesystem::path MacroLibraryPath(const std::filesystem::path& configFolder)
{
    return configFolder / kMacroLibraryFileName;
}

bool LoadMacroLibraryFile(const std::filesystem::path& configFolder)
{
    MacroItemLocation discarded;
    const std::filesystem::path path = MacroLibraryPath(configFolder);
    if (LoadLibrary(path, TheMacroLibrary(), discarded))
        return true;
    // The macro manager writes the library back whole; what this read could not take in is kept.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        LogError(LogArea::Files, "macro library file read only in part: " + path.string());
        // Without a copy the file is held: the manager's save then fails rather than replace it.
        (void)KeepBadCopy(path);
    }
    return false;
}

bool SaveMacroLibraryFile(const std::filesystem::path& configFolder)
{
    return SaveLibrary(MacroLibraryPath(configFolder), TheMacroLibrary(), MacroItemLocation{});
}

void ResetMacroStores()
{
    TheMacroLibrary() = MacroLibrary();
    SelectedMacroLocation() = MacroItemLocation{};
    ImportSelectedLocation() = MacroItemLocation{};
}

} // namespace tarvik
