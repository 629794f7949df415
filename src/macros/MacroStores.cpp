#include "MacroStores.h"

#include "MacroLibraryFile.h"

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

std::filesystem::path macroLibraryPath(const std::filesystem::path& configFolder)
{
    return configFolder / kMacroLibraryFileName;
}

bool loadMacroLibraryFile(const std::filesystem::path& configFolder)
{
    MacroItemLocation discarded;
    return loadLibrary(macroLibraryPath(configFolder), TheMacroLibrary(), discarded);
}

bool saveMacroLibraryFile(const std::filesystem::path& configFolder)
{
    return saveLibrary(macroLibraryPath(configFolder), TheMacroLibrary(), MacroItemLocation{});
}

void resetMacroStores()
{
    TheMacroLibrary() = MacroLibrary();
    SelectedMacroLocation() = MacroItemLocation{};
    ImportSelectedLocation() = MacroItemLocation{};
}

} // namespace tarvik
