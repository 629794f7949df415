#include "FuzzInputFile.h"
#include "MacroImportExport.h"

#include <array>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tarvik::MacroItemLocation;

// Where the user may stand in the macro manager when importing.
constexpr std::array<MacroItemLocation, 5> kSelections = {{
    {-1, 0, 0, 0}, // nothing
    {0, 0, 0, 0},  // the root folder
    {1, 0, 0, 0},  // its sub-folder
    {1, 0, 1, 0},  // a macro in the root folder
    {0, 1, 0, 0},  // a macro at the root
}};

// A small library with each kind of place an import can go.
tarvik::MacroLibrary Destination()
{
    tarvik::MacroLibrary library;
    MacroItemLocation at;
    if (library.AddFolder(u"Folder", at) != tarvik::AddResult::Added)
        std::abort();
    MacroItemLocation sub = at;
    MacroItemLocation inFolder = at;
    MacroItemLocation root;
    if (library.AddFolder(u"Sub", sub) != tarvik::AddResult::Added
        || library.AddMacro(u"Inside", inFolder) != tarvik::AddResult::Added
        || library.AddMacro(u"Root", root) != tarvik::AddResult::Added)
        std::abort();
    return library;
}

using Entry = std::tuple<int, int, int, int, std::u16string, bool>;

std::vector<Entry> Items(const tarvik::MacroLibrary& library)
{
    std::vector<Entry> items;
    for (int stage = 0; stage < tarvik::kMacroStageCount; ++stage)
        library.ForEachItem(stage, [&](const MacroItemLocation& at, const tarvik::MacroItem& item) {
            items.emplace_back(at.stage, at.stage0Index, at.stage1Index, at.stage2Index, item.name, item.isFolder);
        });
    return items;
}

void CheckTree(const tarvik::MacroLibrary& library)
{
    const int rows = library.VisibleRowCount();
    for (int row = 0; row < rows; ++row)
        if (library.RowOfLocation(library.LocationOfRow(row)) != row)
            __builtin_trap();
    library.ForEachItem(2, [](const MacroItemLocation&, const tarvik::MacroItem& item) {
        if (item.isFolder) // the tree has no folders at its third level
            __builtin_trap();
    });
    for (int stage = 0; stage < tarvik::kMacroStageCount; ++stage)
        library.ForEachItem(stage, [](const MacroItemLocation&, const tarvik::MacroItem& item) {
            if (!item.isFolder && (!item.macro || item.macro->MacroActionNum() > tarvik::kMacroActionSlots))
                __builtin_trap();
        });
}

} // namespace

// The first byte picks the import (macro or all) and where the user stands; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool all = (data[0] & 1) != 0;
    MacroItemLocation selection = kSelections[(data[0] >> 1) % kSelections.size()];
    tarvik::MacroLibrary library = Destination();
    const std::vector<Entry> before = Items(library);
    const std::int32_t counterBefore = library.NextMacroKeyIndex();

    MacroItemLocation importSelected;
    const std::filesystem::path file = tarvik::fuzz::InputFile(data + 1, size - 1);
    const tarvik::ImportOutcome outcome = all ? tarvik::ImportAll(file, library, selection, importSelected)
                                              : tarvik::ImportMacro(file, library, selection, importSelected);
    CheckTree(library);
    if (library.NextMacroKeyIndex() < counterBefore)
        __builtin_trap();
    if (outcome == tarvik::ImportOutcome::Imported) {
        if (library.ItemAt(selection) == nullptr) // the selection names what was created last
            __builtin_trap();
    } else if (Items(library) != before || library.NextMacroKeyIndex() != counterBefore) {
        __builtin_trap(); // nothing was added
    }
    return 0;
}
