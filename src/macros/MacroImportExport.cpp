#include "MacroImportExport.h"

#include "MacroLibraryFile.h"

#include <optional>
#include <vector>

namespace tarvik {
namespace {

// A parent in the addressing of MacroLibrary::NameExists.
struct Parent {
    int stage;
    int stage0Index;
    int stage1Index;
};

MacroItemLocation ChildOf(const Parent& parent, int slot)
{
    return ChildLocation(parent.stage, parent.stage0Index, parent.stage1Index, slot);
}

Parent ParentOf(const MacroItemLocation& location)
{
    return {location.stage, location.stage0Index, location.stage1Index};
}

Parent ChildrenOf(const MacroItemLocation& folder)
{
    return {folder.stage + 1, folder.stage0Index, folder.stage1Index};
}

// The used slots of `parent` from `first` up to its first free slot.
std::vector<MacroItemLocation> Run(const MacroLibrary& library, const Parent& parent, int first)
{
    std::vector<MacroItemLocation> locations;
    for (int slot = first; slot < kMacroSlotsPerParent; ++slot) {
        const MacroItemLocation location = ChildOf(parent, slot);
        if (library.ItemAt(location) == nullptr)
            break;
        locations.push_back(location);
    }
    return locations;
}

// What an import-all file designates: the root items for stage -1, a folder alone, or a macro
// and the siblings after it.
std::vector<MacroItemLocation> SourceItems(const MacroLibrary& source,
                                           const MacroItemLocation& header)
{
    if (header.stage == kNoMacroStage)
        return Run(source, Parent{0, 0, 0}, 0);
    const MacroItem* designated = source.ItemAt(header);
    if (designated == nullptr)
        return {};
    if (designated->isFolder)
        return {ChildOf(ParentOf(header), header.Slot())};
    return Run(source, ParentOf(header), header.Slot());
}

// Where addMacro / addFolder create items for `selection`: inside a stage-0 or stage-1 folder, at
// the root for anything but a folder, nowhere inside a stage-2 folder.
std::optional<Parent> CreationParent(const MacroLibrary& library, const MacroItemLocation& selection)
{
    const MacroItem* selected = library.ItemAt(selection);
    if (selected == nullptr || !selected->isFolder)
        return Parent{0, 0, 0};
    if (selection.stage >= kMacroStageCount - 1)
        return std::nullopt;
    return ChildrenOf(selection);
}

// The new macro takes everything but its id.
void CopyContent(MacroKey& target, const MacroKey& source)
{
    const std::uint32_t ownIndex = target.MacroKeyIndex;
    target = source;
    target.MacroKeyIndex = ownIndex;
}

// Creates a copy of the source item for `at` (which then names the copy) and copies what lies
// below a folder into it as far as the tree allows. False when nothing was created.
bool CopyItem(const MacroLibrary& source, const MacroItemLocation& from, MacroLibrary& library,
              MacroItemLocation& at)
{
    const MacroItem& item = *source.ItemAt(from);
    if (!item.isFolder) {
        if (library.AddMacro(item.name, at) != AddResult::Added)
            return false;
        if (item.macro)
            CopyContent(*library.ItemAt(at)->macro, *item.macro);
        return true;
    }
    // Only a damaged file puts a folder at stage 2; such folders are not copied.
    if (from.stage >= kMacroStageCount - 1 || library.AddFolder(item.name, at) != AddResult::Added)
        return false;
    for (const MacroItemLocation& child : Run(source, ChildrenOf(from), 0)) {
        MacroItemLocation childAt = at;
        (void)CopyItem(source, child, library, childAt);
    }
    return true;
}

} // namespace

bool ExportMacro(const std::filesystem::path& path, const MacroLibrary& library, const MacroItemLocation& selection)
{
    const MacroItem* item = library.ItemAt(selection);
    if (item == nullptr || item->isFolder)
        return false;
    return SaveLibrary(path, library, selection);
}

bool ExportAll(const std::filesystem::path& path, const MacroLibrary& library, const MacroItemLocation& selection)
{
    return SaveLibrary(path, library, selection);
}

ImportOutcome ImportMacro(const std::filesystem::path& path, MacroLibrary& library, MacroItemLocation& selection,
                          MacroItemLocation& importSelected)
{
    // A damaged file still offers what could be read before the damage.
    MacroLibrary source;
    (void)LoadLibrary(path, source, importSelected);
    const MacroItem* item = source.ItemAt(importSelected);
    if (item == nullptr)
        return ImportOutcome::NoSource;

    MacroItem* selected = library.ItemAt(selection);
    const bool intoFolder = selected != nullptr && selected->isFolder;
    MacroItemLocation created = selection;
    switch (library.AddMacro(item->name, created)) {
    case AddResult::NameClash:
        return ImportOutcome::NameClash;
    case AddResult::NoRoom:
        return ImportOutcome::NoRoom;
    case AddResult::Added:
        break;
    }
    if (intoFolder)
        selected->isOpen = true;
    if (item->macro)
        CopyContent(*library.ItemAt(created)->macro, *item->macro);
    selection = created;
    return ImportOutcome::Imported;
}

ImportOutcome ImportAll(const std::filesystem::path& path, MacroLibrary& library, MacroItemLocation& selection,
                        MacroItemLocation& importSelected)
{
    MacroLibrary source;
    (void)LoadLibrary(path, source, importSelected);
    const std::vector<MacroItemLocation> items = SourceItems(source, importSelected);
    if (items.empty())
        return ImportOutcome::NoSource;

    if (const std::optional<Parent> parent = CreationParent(library, selection)) {
        for (const MacroItemLocation& location : items) {
            if (library.NameExists(source.ItemAt(location)->name, parent->stage, parent->stage0Index,
                                   parent->stage1Index))
                return ImportOutcome::NameClash;
        }
    }

    if (MacroItem* selected = library.ItemAt(selection); selected != nullptr && selected->isFolder)
        selected->isOpen = true;
    std::optional<MacroItemLocation> lastCreated;
    for (const MacroItemLocation& location : items) {
        MacroItemLocation at = selection;
        if (CopyItem(source, location, library, at))
            lastCreated = at;
    }
    if (!lastCreated)
        return ImportOutcome::NoRoom;
    selection = *lastCreated;
    return ImportOutcome::Imported;
}

} // namespace tarvik
