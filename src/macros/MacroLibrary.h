#pragma once

#include "MacroConstants.h"
#include "MacroItem.h"
#include "MacroItemLocation.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace tarvik {

// What addMacro and addFolder did.
enum class AddResult {
    Added,     // the new item is in place and the location names it
    NameClash, // a sibling already has that name; nothing was created
    NoRoom,    // the parent is full or takes no item of that kind; nothing was created
};

// The tree of folders and macros: 60 root slots, 60 stage-1 slots under each root slot and 60
// stage-2 slots under each stage-1 slot. Slots are stored sparsely (a parent's child slots exist
// only once one of them was used), but every slot keeps its index, because positions are part of
// the file format. An item with an empty name is a free slot.
//
// The editing operations keep the used slots of a parent as the run 0..n-1. A damaged file can
// place items anywhere in the tree, including below a free slot; every operation copes with that.
class MacroLibrary {
public:
    MacroLibrary();
    ~MacroLibrary();
    MacroLibrary(MacroLibrary&&) noexcept;
    MacroLibrary& operator=(MacroLibrary&&) noexcept;
    MacroLibrary(const MacroLibrary&) = delete;
    MacroLibrary& operator=(const MacroLibrary&) = delete;

    // The used slot at `location`; nullptr for a free slot or a location outside the tree.
    [[nodiscard]] MacroItem* ItemAt(const MacroItemLocation& location);
    [[nodiscard]] const MacroItem* ItemAt(const MacroItemLocation& location) const;

    // Creates a macro named `name` in the first free slot of the parent that `location` designates:
    // the children of a stage-0 or stage-1 folder, nothing for a stage-2 folder, otherwise (nothing,
    // a macro, a free slot) the root. The macro takes nextMacroKeyIndex, which then grows by one.
    // On Added, `location` names the new item; otherwise it is unchanged. A name equal (exactly,
    // case-sensitive) to a sibling's is a clash.
    [[nodiscard]] AddResult AddMacro(std::u16string_view name, MacroItemLocation& location);
    // As addMacro for a folder: a stage-0 folder receives a sub-folder, a stage-1 or stage-2 folder
    // receives nothing, anything else sends the folder to the root.
    [[nodiscard]] AddResult AddFolder(std::u16string_view name, MacroItemLocation& location);

    // Frees the slot with everything below it; the later siblings move down one slot with their
    // whole subtrees and the parent's last slot becomes free. Nothing happens outside the tree.
    void RemoveItem(const MacroItemLocation& location);

    // Empties the whole tree, including items a damaged file placed below free slots.
    // nextMacroKeyIndex keeps its value.
    void Clear();

    // Whether one of the 60 slots of the parent has exactly this name: stage 0 the root, stage 1 the
    // children of root slot stage0Index, stage 2 the children of stage-1 slot (stage0Index,
    // stage1Index). Free slots have the empty name. False for a parent outside the tree.
    [[nodiscard]] bool NameExists(std::u16string_view name, int stage, int stage0Index, int stage1Index) const;

    // Closes the root slots up to the first free one, and the stage-1 slots below each of them up
    // to their first free one.
    void CloseAllFolders();

    // For a macro item: whether it has this MacroKeyIndex. For a folder: whether a macro below it
    // has (a stage-0 folder: its children and their children; a stage-1 folder: its children).
    // False for a free slot.
    [[nodiscard]] bool SubtreeContainsMacro(std::uint32_t macroKeyIndex, const MacroItemLocation& location) const;

    // The rows of the tree list: every used root slot, followed (for an open root folder) by its
    // used stage-1 slots, each followed (for an open stage-1 folder) by its used stage-2 slots.
    [[nodiscard]] int VisibleRowCount() const;
    // The location shown in row `row`; stage -1 for a row outside the list.
    [[nodiscard]] MacroItemLocation LocationOfRow(int row) const;
    // The row that shows `location`, or -1 when it is not shown.
    [[nodiscard]] int RowOfLocation(const MacroItemLocation& location) const;

    // The first macro with this MacroKeyIndex: stage-0 macros, then the children of each root slot,
    // then the children of each stage-1 slot, each parent in slot order up to its first free slot.
    // Stage -1 when there is none.
    [[nodiscard]] MacroItemLocation FindMacro(std::uint32_t macroKeyIndex) const;

    // The MacroKeyIndex the next new macro receives. The editing operations only ever increase it.
    [[nodiscard]] std::int32_t NextMacroKeyIndex() const { return nextMacroKeyIndex_; }
    // For the file reader, which takes the counter from the file.
    void SetNextMacroKeyIndex(std::int32_t value) { nextMacroKeyIndex_ = value; }

    // For the file reader: puts `item` in the slot at `location`, replacing the slot's name, kind,
    // open flag and macro (items below the slot stay). False, placing nothing, outside the tree.
    bool PlaceItem(const MacroItemLocation& location, MacroItem item);

    // Calls `visit` for every used slot of stage `stage` (0, 1 or 2), ordered by its indices.
    void ForEachItem(int stage,
                     const std::function<void(const MacroItemLocation&, const MacroItem&)>& visit) const;

private:
    struct Node;
    using Level = std::array<std::unique_ptr<Node>, kMacroSlotsPerParent>;

    // The child slots of a parent, addressed like nameExists: (stage of the children, indices of
    // the parent). Null when the parent has never had children or lies outside the tree.
    [[nodiscard]] const Level* ChildLevel(int stage, int stage0Index, int stage1Index) const;
    [[nodiscard]] Level* ChildLevel(int stage, int stage0Index, int stage1Index);
    // As childLevel, creating the parents and the level on the way.
    [[nodiscard]] Level& MakeChildLevel(int stage, int stage0Index, int stage1Index);

    [[nodiscard]] AddResult AddItem(std::u16string_view name, MacroItemLocation& location, bool folder);

    // Calls `visit(location, row)` for each row of the tree list until it returns true.
    // Returns the number of rows visited.
    int WalkVisibleRows(const std::function<bool(const MacroItemLocation&, int)>& visit) const;

    Level root_;
    std::int32_t nextMacroKeyIndex_ = kFirstMacroKeyIndex;
};

// A copy of every item, macro and the counter, for taking edits back.
[[nodiscard]] MacroLibrary CopyOf(const MacroLibrary& library);
// Whether both hold the same items with the same macros in the same slots and the same counter.
// Which folders are expanded does not count: that is browsing, not an edit.
[[nodiscard]] bool SameContent(const MacroLibrary& a, const MacroLibrary& b);

} // namespace tarvik
