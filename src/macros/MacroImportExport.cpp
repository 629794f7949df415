#include "MacroImportExport.h"

#include "MacroLibraryFile.h"

#include <optional>
#include <vector>

namespace tarvik {
namespace {

// A parent in the addressing of MacroLibrary::nameExists.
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
std::vector<MacroItemLocation> run(const MacroLibrary& library, const Parent& parent, int first)
{
    std::vector<MacroItemLocation> locations;
    for (int slot = first; slot < kMacroSlotsPerParent; ++slot) {
        const MacroItemLocation location = ChildOf(parent, slot);
        if (library.itemAt(location) == nullptr)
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
        return run(source, Parent{0, 0, 0}, 0);
    const MacroItem* designated = source.itemAt(header);
    if (designated == nullptr)
        return {};
    if (designated->isFolder)
        return {ChildOf(ParentOf(header), header.slot())};
    return run(source, ParentOf(header), header.slot());
}

// Where addMacro / addFolder create items for `selection`: inside a stage-0 or stage-1 folder, at
// the root for anything but a folder, nowhere inside a stage-2 folder.
std::optional<Parent> CreationParent(const MacroLibrary& library, const MacroItemLocation& selection)
{
    const MacroItem* selected = library.itemAt(selection);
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
    const MacroItem& item = *source.itemAt(from);
    if (!item.isFolder) {
        if (library.addMacro(item.name, at) != AddResult::Added)
            return false;
        if (item.macro)
            CopyContent(*library.itemAt(at)->macro, *item.macro);
        return true;
    }
    // Only a damaged file puts a folder at stage 2; such folders are not copied.
    if (from.stage >= kMacroStageCount - 1 || library.addFolder(item.name, at) != AddResult::Added)
        return false;
    for (const MacroItemLocation& child : run(source, ChildrenOf(from), 0)) {
        MacroItemLocation childAt = at;
        (void)CopyItem(source, child, library, childAt);
    }
    return true;
}

} // namespace

bool exportMacro(const std::filesystem::path& path, const MacroLibrary& library,
                 const MacroItemLocation& selection)
{
    const MacroItem* item = library.itemAt(selection);
    if (item == nullptr || item->isFolder)
        return false;
    return SaveLibrary(path, library, selection);
}

bool exportAll(const std::filesystem::path& path, const MacroLibrary& library,
               const MacroItemLocation& selection)
{
    return SaveLibrary(path, library, selection);
}

ImportOutcome importMacro(const std::filesystem::path& path, MacroLibrary& library,
                          MacroItemLocation& selection, MacroItemLocation& importSelected)
{
    // A damaged file still offers what could be read before the damage.
    MacroLibrary source;
    (void)loadLibrary(path, source, importSelected);
    const MacroItem* item = source.itemAt(importSelected);
    if (item == nullptr)
        return ImportOutcome::NoSource;

    MacroItem* selected = library.itemAt(selection);
    const bool intoFolder = selected != nullptr && selected->isFolder;
    MacroItemLocation created = selection;
    switch (library.addMacro(item->name, created)) {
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
        CopyContent(*library.itemAt(created)->macro, *item->macro);
    selection = created;
    return ImportOutcome::Imported;
}

ImportOutcome importAll(const std::filesystem::path& path, MacroLibrary& library,
                        MacroItemLocation& selection, MacroItemLocation& importSelected)
{
    MacroLibrary source;
    (void)loadLibrary(path, source, importSelected);
    const std::vector<MacroItemLocation> items = SourceItems(source, importSelected);
    if (items.empty())
        return ImportOutcome::NoSource;

    if (const std::optional<Parent> parent = CreationParent(library, selection)) {
        for (const MacroItemLocation& location : items) {
            if (library.nameExists(source.itemAt(location)->name, parent->stage,
                                   parent->stage0Index, parent->stage1Index))
                return ImportOutcome::NameClash;
        }
    }

    if (MacroItem* selected = library.itemAt(selection); selected != nullptr && selected->isFolder)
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
