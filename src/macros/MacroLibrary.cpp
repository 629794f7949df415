/*
 * Stores the tree as fixed arrays of owned nodes: root_ is one level of 60 node pointers, and a
 * node may own a level for its children, which MakeChildLevel creates on demand and ChildLevel
 * only looks up. Every query treats a null node and a node with an empty name alike as a free
 * slot. AddItem, RemoveItem and PlaceItem edit the levels. The row functions share the recursive
 * WalkVisibleRows, and CopyOf and SameContent work from ForEachItem over the three stages.
 */
#include "MacroLibrary.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tarvik {

// One slot of the tree; destroying it destroys, through the unique_ptrs, everything below it.
struct MacroLibrary::Node {
    MacroItem item;
    // The child slots; created when the first child is put below this slot.
    std::unique_ptr<Level> children;
};

namespace {

// Equal stage and equal indices where the stage uses them.
bool SameSlot(const MacroItemLocation& a, const MacroItemLocation& b)
{
    // Used by RowOfLocation so a location with leftover unused indices still matches: {0, 3, 9, 9}
    // equals {0, 3, 0, 0}.
    return a.stage == b.stage && a.stage0Index == b.stage0Index
        && (a.stage < 1 || a.stage1Index == b.stage1Index)
        && (a.stage < 2 || a.stage2Index == b.stage2Index);
}

// The root, or a slot of the tree that may hold children (stage 0 or 1).
bool ParentIsInTree(int stage, int stage0Index, int stage1Index)
{
    // The stage given is the children's, so the parent is checked one stage up: stage 2 with (4,
    // 7) checks {1, 4, 7, 0}.
    return stage == 0
        || (stage > 0 && stage < kMacroStageCount
            && MacroItemLocation{stage - 1, stage0Index, stage1Index, 0}.IsInTree());
}

} // namespace

// Defaulted here, where Node is complete, because destroying or move-assigning a unique_ptr<Node>
// needs its full type.
MacroLibrary::MacroLibrary() = default;
MacroLibrary::~MacroLibrary() = default;
MacroLibrary::MacroLibrary(MacroLibrary&&) noexcept = default;
MacroLibrary& MacroLibrary::operator=(MacroLibrary&&) noexcept = default;

const MacroLibrary::Level* MacroLibrary::ChildLevel(int stage, int stage0Index,
                                                    int stage1Index) const
{
    if (!ParentIsInTree(stage, stage0Index, stage1Index))
        return nullptr;
    if (stage == 0)
        return &root_;
    const Level* parentLevel = stage == 1 ? &root_ : ChildLevel(1, stage0Index, 0);
    if (parentLevel == nullptr)
        return nullptr;
    const Node* parent = (*parentLevel)[stage == 1 ? stage0Index : stage1Index].get();
    return parent != nullptr ? parent->children.get() : nullptr;
}

MacroLibrary::Level* MacroLibrary::ChildLevel(int stage, int stage0Index, int stage1Index)
{
    // The const overload does the lookup; the pointer refers into this non-const object, so
    // removing const is allowed.
    return const_cast<Level*>(std::as_const(*this).ChildLevel(stage, stage0Index, stage1Index));
}

MacroLibrary::Level& MacroLibrary::MakeChildLevel(int stage, int stage0Index, int stage1Index)
{
    // No range check here: callers pass a parent that is in the tree (AddItem from a used slot or
    // the root, PlaceItem after IsInTree).
    if (stage == 0)
        return root_;
    Level& parentLevel = stage == 1 ? root_ : MakeChildLevel(1, stage0Index, 0);
    std::unique_ptr<Node>& parent = parentLevel[stage == 1 ? stage0Index : stage1Index];
    // A parent created here has an empty name, so it still reads as a free slot while holding the
    // new level.
    if (!parent)
        parent = std::make_unique<Node>();
    if (!parent->children)
        parent->children = std::make_unique<Level>();
    return *parent->children;
}

MacroItem* MacroLibrary::ItemAt(const MacroItemLocation& location)
{
    return const_cast<MacroItem*>(std::as_const(*this).ItemAt(location));
}

const MacroItem* MacroLibrary::ItemAt(const MacroItemLocation& location) const
{
    if (!location.IsInTree())
        return nullptr;
    const Level* level = ChildLevel(location.stage, location.stage0Index, location.stage1Index);
    if (level == nullptr)
        return nullptr;
    const Node* node = (*level)[location.Slot()].get();
    // A node can exist only to carry children, so the empty name, not the pointer, decides whether
    // the slot is used.
    if (node == nullptr || node->item.name.empty())
        return nullptr;
    return &node->item;
}

AddResult MacroLibrary::AddMacro(std::u16string_view name, MacroItemLocation& location)
{
    return AddItem(name, location, false);
}

AddResult MacroLibrary::AddFolder(std::u16string_view name, MacroItemLocation& location)
{
    return AddItem(name, location, true);
}

AddResult MacroLibrary::AddItem(std::u16string_view name, MacroItemLocation& location, bool folder)
{
    int stage = 0;
    int stage0Index = 0;
    int stage1Index = 0;
    // Only a used folder nests the new item; a macro, a free slot or a location outside the tree
    // leaves the root as parent.
    const MacroItem* selected = ItemAt(location);
    if (selected != nullptr && selected->isFolder) {
        // Folders nest two deep and macros three deep.
        const int deepestParentStage = folder ? 0 : 1;
        // For example, a folder into a stage-1 folder (1 > 0) or a macro into a stage-2 folder (2
        // > 1) is refused.
        if (location.stage > deepestParentStage)
            return AddResult::NoRoom;
        stage = location.stage + 1;
        stage0Index = location.stage0Index;
        stage1Index = location.stage1Index;
    }
    // Free slots carry the empty name, so an empty name clashes while any slot is free and
    // otherwise meets NoRoom; it is never created.
    if (NameExists(name, stage, stage0Index, stage1Index))
        return AddResult::NameClash;

    const Level* existing = ChildLevel(stage, stage0Index, stage1Index);
    int slot = 0;
    if (existing != nullptr) {
        // Takes the first free slot, which after a gap left by a damaged file may lie before used
        // ones.
        const auto freeSlot = std::find_if(existing->begin(), existing->end(), [](const auto& node) {
            return node == nullptr || node->item.name.empty();
        });
        if (freeSlot == existing->end())
            return AddResult::NoRoom;
        slot = static_cast<int>(freeSlot - existing->begin());
    }

    std::unique_ptr<Node>& node = MakeChildLevel(stage, stage0Index, stage1Index)[slot];
    // A reused node keeps any children a damaged file put below the free slot; they end up under
    // the new item.
    if (!node)
        node = std::make_unique<Node>();
    MacroItem& item = node->item;
    item.name = name;
    item.isFolder = folder;
    item.isOpen = false;
    item.macro.reset();
    if (!folder) {
        item.macro = std::make_unique<MacroKey>();
        item.macro->name = name;
        item.macro->MacroKeyIndex = static_cast<std::uint32_t>(nextMacroKeyIndex_);
        // Wraps instead of overflowing; only a file with a counter near the limit gets there.
        nextMacroKeyIndex_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextMacroKeyIndex_) + 1u);
    }
    location = ChildLocation(stage, stage0Index, stage1Index, slot);
    return AddResult::Added;
}

void MacroLibrary::RemoveItem(const MacroItemLocation& location)
{
    if (!location.IsInTree())
        return;
    Level* level = ChildLevel(location.stage, location.stage0Index, location.stage1Index);
    if (level == nullptr)
        return;
    // Moving the unique_ptrs down destroys the removed node and its subtree: removing slot 2 of
    // used slots 0..4 moves 3 and 4 to 2 and 3.
    std::move(level->begin() + location.Slot() + 1, level->end(), level->begin() + location.Slot());
    level->back().reset();
}

void MacroLibrary::Clear()
{
    for (std::unique_ptr<Node>& node : root_)
        node.reset();
}

bool MacroLibrary::NameExists(std::u16string_view name, int stage, int stage0Index, int stage1Index) const
{
    if (!ParentIsInTree(stage, stage0Index, stage1Index))
        return false;
    const Level* level = ChildLevel(stage, stage0Index, stage1Index);
    if (level == nullptr)
        return name.empty();
    return std::any_of(level->begin(), level->end(), [name](const auto& node) {
        return node != nullptr ? node->item.name == name : name.empty();
    });
}

void MacroLibrary::CloseAllFolders()
{
    for (const std::unique_ptr<Node>& node : root_) {
        // Relies on the used run 0..n-1 to stop early; stage-2 folders are skipped, as no row is
        // ever shown below them.
        if (node == nullptr || node->item.name.empty())
            break;
        node->item.isOpen = false;
        if (node->children == nullptr)
            continue;
        for (const std::unique_ptr<Node>& child : *node->children) {
            if (child == nullptr || child->item.name.empty())
                break;
            child->item.isOpen = false;
        }
    }
}

bool MacroLibrary::SubtreeContainsMacro(std::uint32_t macroKeyIndex, const MacroItemLocation& location) const
{
    const MacroItem* item = ItemAt(location);
    if (item == nullptr)
        return false;
    const auto isTheMacro = [macroKeyIndex](const MacroItem& candidate) {
        return !candidate.name.empty() && !candidate.isFolder && candidate.macro != nullptr
            && candidate.macro->MacroKeyIndex == macroKeyIndex;
    };
    if (!item->isFolder)
        return isTheMacro(*item);
    if (location.stage >= 2)
        return false;

    const int childStage = location.stage + 1;
    const Level* children = ChildLevel(childStage, location.stage0Index, location.stage1Index);
    if (children == nullptr)
        return false;
    // All 60 slots are checked, stepping over gaps, unlike FindMacro, which stops at the first
    // free slot.
    for (int slot = 0; slot < kMacroSlotsPerParent; ++slot) {
        const Node* child = (*children)[slot].get();
        if (child == nullptr || child->item.name.empty())
            continue;
        if (isTheMacro(child->item))
            return true;
        if (child->item.isFolder && childStage == 1
            && SubtreeContainsMacro(macroKeyIndex, ChildLocation(1, location.stage0Index, 0, slot)))
            return true;
    }
    return false;
}

int MacroLibrary::WalkVisibleRows(
    const std::function<bool(const MacroItemLocation&, int)>& visit) const
{
    // Shared by every call of walkLevel; it grows only after visit returns false, so when visit
    // stops at row r the walk returns r.
    int row = 0;
    // Visits the used slots of one parent, descending into open folders above stage 2.
    const std::function<bool(const Level&, int, int, int)> walkLevel =
        [&](const Level& level, int stage, int stage0Index, int stage1Index) {
            for (int slot = 0; slot < kMacroSlotsPerParent; ++slot) {
                const Node* node = level[slot].get();
                if (node == nullptr || node->item.name.empty())
                    continue;
                const MacroItemLocation location =
                    ChildLocation(stage, stage0Index, stage1Index, slot);
                if (visit(location, row))
                    return true;
                ++row;
                // Children are walked at stage + 1 with this slot's indices: root slot 4 opens as
                // (1, 4, 0).
                if (stage < 2 && node->item.isFolder && node->item.isOpen
                    && node->children != nullptr
                    && walkLevel(*node->children, stage + 1, location.stage0Index,
                                 location.stage1Index))
                    return true;
            }
            return false;
        };
    // walkLevel is a std::function so the lambda can call itself. An open root folder A with
    // children x and y, then root B, gives rows A 0, x 1, y 2, B 3 and a count of 4.
    walkLevel(root_, 0, 0, 0);
    return row;
}

int MacroLibrary::VisibleRowCount() const
{
    return WalkVisibleRows([](const MacroItemLocation&, int) { return false; });
}

MacroItemLocation MacroLibrary::LocationOfRow(int row) const
{
    // Stays at stage -1 when no row equals `row`, as for a negative row or one past the count.
    MacroItemLocation found;
    WalkVisibleRows([&](const MacroItemLocation& location, int current) {
        if (current != row)
            return false;
        found = location;
        return true;
    });
    return found;
}

int MacroLibrary::RowOfLocation(const MacroItemLocation& location) const
{
    int found = -1;
    WalkVisibleRows([&](const MacroItemLocation& shown, int row) {
        if (!SameSlot(shown, location))
            return false;
        found = row;
        return true;
    });
    return found;
}

MacroItemLocation MacroLibrary::FindMacro(std::uint32_t macroKeyIndex) const
{
    MacroItemLocation found;
    // Scans one parent's slots up to its first free one; true when the macro was found.
    const auto scan = [&](const Level* level, int stage, int stage0Index, int stage1Index) {
        if (level == nullptr)
            return false;
        for (int slot = 0; slot < kMacroSlotsPerParent; ++slot) {
            const Node* node = (*level)[slot].get();
            // Stops at the first free slot: with a gap at slot 3, a macro in slot 4 is not
            // reached.
            if (node == nullptr || node->item.name.empty())
                return false;
            if (!node->item.isFolder && node->item.macro != nullptr
                && node->item.macro->MacroKeyIndex == macroKeyIndex) {
                found = ChildLocation(stage, stage0Index, stage1Index, slot);
                return true;
            }
        }
        return false;
    };
    // Whole stages in order, so a match at a shallower stage wins over any deeper one.
    if (scan(&root_, 0, 0, 0))
        return found;
    for (int root = 0; root < kMacroSlotsPerParent; ++root) {
        if (scan(ChildLevel(1, root, 0), 1, root, 0))
            return found;
    }
    for (int root = 0; root < kMacroSlotsPerParent; ++root) {
        if (ChildLevel(1, root, 0) == nullptr)
            continue; // no stage-1 slots, so no stage-2 slots below this root slot
        for (int child = 0; child < kMacroSlotsPerParent; ++child) {
            if (scan(ChildLevel(2, root, child), 2, root, child))
                return found;
        }
    }
    return found;
}

bool MacroLibrary::PlaceItem(const MacroItemLocation& location, MacroItem item)
{
    if (!location.IsInTree())
        return false;
    // MakeChildLevel creates missing parents as empty-named nodes, so an item can be placed below
    // a free slot as a damaged file demands.
    std::unique_ptr<Node>& node =
        MakeChildLevel(location.stage, location.stage0Index, location.stage1Index)[location.Slot()];
    if (!node)
        node = std::make_unique<Node>();
    // Only the item is replaced; the node's children stay under the new item.
    node->item = std::move(item);
    return true;
}

void MacroLibrary::ForEachItem(
    int stage, const std::function<void(const MacroItemLocation&, const MacroItem&)>& visit) const
{
    // Visits all 60 slots of one parent, gaps included.
    const auto visitLevel = [&](int stage0Index, int stage1Index) {
        const Level* level = ChildLevel(stage, stage0Index, stage1Index);
        if (level == nullptr)
            return;
        for (int slot = 0; slot < kMacroSlotsPerParent; ++slot) {
            const Node* node = (*level)[slot].get();
            if (node != nullptr && !node->item.name.empty())
                visit(ChildLocation(stage, stage0Index, stage1Index, slot), node->item);
        }
    };
    // Stage 0 reads only the root, stage 1 each root slot's level, stage 2 each stage-1 slot's
    // level; ChildLevel rejects any other stage.
    const int rootCount = stage >= 1 ? kMacroSlotsPerParent : 1;
    const int childCount = stage >= 2 ? kMacroSlotsPerParent : 1;
    for (int root = 0; root < rootCount; ++root) {
        // A root slot without children has no grandchildren: its 60 stage-1 slots need no look.
        if (stage >= 2 && ChildLevel(1, root, 0) == nullptr)
            continue;
        for (int child = 0; child < childCount; ++child)
            visitLevel(root, child);
    }
}

namespace {

constexpr int kStages = 3;

// The used slots of every stage in the order forEachItem visits them.
std::vector<std::pair<MacroItemLocation, const MacroItem*>> ItemsOf(const MacroLibrary& library)
{
    std::vector<std::pair<MacroItemLocation, const MacroItem*>> items;
    for (int stage = 0; stage < kStages; ++stage)
        library.ForEachItem(stage, [&items](const MacroItemLocation& location, const MacroItem& item) {
            items.emplace_back(location, &item);
        });
    return items;
}

bool SameItem(const MacroItem& a, const MacroItem& b)
{
    // The open flag is not compared; macros compare through MacroKey's operator==, which includes
    // the slots past the action count.
    if (a.name != b.name || a.isFolder != b.isFolder || (a.macro == nullptr) != (b.macro == nullptr))
        return false;
    return a.macro == nullptr || *a.macro == *b.macro;
}

} // namespace

MacroLibrary CopyOf(const MacroLibrary& library)
{
    MacroLibrary copy;
    // Items below a free slot are copied too, because PlaceItem recreates their empty-named
    // parents.
    for (const auto& [location, item] : ItemsOf(library)) {
        MacroItem duplicate{item->name, item->macro ? std::make_unique<MacroKey>(*item->macro) : nullptr,
                            item->isFolder, item->isOpen};
        (void)copy.PlaceItem(location, std::move(duplicate));
    }
    copy.SetNextMacroKeyIndex(library.NextMacroKeyIndex());
    return copy;
}

bool SameContent(const MacroLibrary& a, const MacroLibrary& b)
{
    const auto itemsA = ItemsOf(a);
    const auto itemsB = ItemsOf(b);
    // The four-iterator std::equal also requires equal item counts; items compare in the
    // stage-then-index order of ItemsOf.
    return a.NextMacroKeyIndex() == b.NextMacroKeyIndex()
           && std::equal(itemsA.begin(), itemsA.end(), itemsB.begin(), itemsB.end(), [](const auto& x, const auto& y) {
                  return x.first == y.first && SameItem(*x.second, *y.second);
              });
}

} // namespace tarvik
