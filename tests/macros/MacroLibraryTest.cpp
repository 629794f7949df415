/*
 * Tests for MacroLibrary, a tree of macro items at most three stages deep. Each item is addressed
 * by a MacroItemLocation made of a stage and up to three slot indices. The tests cover lookup,
 * adding with its placement rules, removal that shifts later siblings down, clearing, name checks,
 * closing folders, subtree search, the mapping between visible rows and locations, search by key
 * index, and raw placement. Most cases start from LibraryFixture's small tree. Adding goes through
 * AddFolder and AddMacro, while PlaceItem puts items where those refuse to. Results are compared
 * with the strings from Dump, written as "stage:i0.i1.i2 name", then "folder" or "#key index".
 */
#include "LibraryDump.h"
#include "MacroLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarvik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A default-constructed location serves as "nothing selected". ItemAt and RowOfLocation give
// nothing for it, and AddMacro and AddFolder treat it as a request for the root.
constexpr MacroItemLocation kNothing{};

// Unused deeper indices default to 0. This matches how Dump prints a root slot, for example Loc(0,
// 2) as "0:2.0.0".
MacroItemLocation Loc(int stage, int i0, int i1 = 0, int i2 = 0)
{
    return {stage, i0, i1, i2};
}

// The baseline every case starts from:
//   0:0 Games (folder)      1:0.0 Shooter (folder)   2:0.0.0 Reload #1
//                                                    2:0.0.1 Broken (folder; only a damaged file
//                                                            puts a folder at stage 2)
//                           1:0.1 Jump #2
//   0:1 Copy #3
class LibraryFixture : public ::testing::Test {
protected:
    // Each Add feeds the previous location in again, so the order sets both the slots and the key
    // indices. Reload, Jump and Copy take #1, #2 and #3 in creation order. Jump, added with Games
    // selected, lands at 1:0.1 because Shooter already holds slot 0. Broken has to go through
    // PlaceItem, because AddFolder answers NoRoom for a folder under a stage-1 folder. An ASSERT
    // failing here ends only SetUp.
    void SetUp() override
    {
        Add(u"Games", kNothing, true);
        Add(u"Shooter", Loc(0, 0), true);
        Add(u"Reload", Loc(1, 0, 0), false);
        Add(u"Jump", Loc(0, 0), false);
        Add(u"Copy", kNothing, false);
        MacroItem broken;
        broken.name = u"Broken";
        broken.isFolder = true;
        ASSERT_TRUE(library.PlaceItem(Loc(2, 0, 0, 1), std::move(broken)));
    }

    // `where` is taken by value, so the AddFolder and AddMacro out-parameter changes only this
    // copy and never the caller's location.
    void Add(std::u16string_view name, MacroItemLocation where, bool folder)
    {
        // AddFolder and AddMacro read `where` as the selection and overwrite it with the new
        // item's location on success.
        const AddResult result = folder ? library.AddFolder(name, where) : library.AddMacro(name, where);
        ASSERT_EQ(result, AddResult::Added);
    }

    // ItemAt hands out a mutable pointer, so opening a folder is a plain flag write with no
    // library call.
    void Open(const MacroItemLocation& location)
    {
        MacroItem* item = library.ItemAt(location);
        ASSERT_NE(item, nullptr);
        item->isOpen = true;
    }

    MacroLibrary library;
};

// A fresh library hands out key index 1 first and has no rows, no dump lines and no items.
TEST(MacroLibraryEmpty, StartsWithCounterOneAndNoRows)
{
    const MacroLibrary library;
    EXPECT_EQ(library.NextMacroKeyIndex(), 1);
    EXPECT_EQ(library.VisibleRowCount(), 0);
    EXPECT_THAT(Dump(library), IsEmpty());
    EXPECT_EQ(library.ItemAt(Loc(0, 0)), nullptr);
}

// The listed locations cover several kinds of miss: a free root slot (0:2), a child of a macro
// (1:1.0), index 60 (one past the last of the 60 slots), negative indices and stage 3.
TEST_F(LibraryFixture, ItemAtGivesNothingForFreeSlotsAndLocationsOutsideTheTree)
{
    EXPECT_EQ(library.ItemAt(Loc(0, 0))->name, u"Games");
    EXPECT_EQ(library.ItemAt(Loc(2, 0, 0, 0))->macro->MacroKeyIndex, 1u);
    for (const MacroItemLocation& location :
         {kNothing, Loc(0, 2), Loc(1, 1, 0), Loc(0, 60), Loc(0, -1), Loc(3, 0), Loc(1, 0, 60),
          Loc(2, 0, 0, 60), Loc(2, 0, -1, 0)})
        EXPECT_EQ(library.ItemAt(location), nullptr) << location.stage << ":" << location.stage0Index << "."
                                                     << location.stage1Index << "." << location.stage2Index;
}

// One row of the placement table. `selected` goes into AddFolder or AddMacro, and `result` and
// `location` are what that call should give back.
struct PlacementCase {
    const char* name;
    bool folder;
    MacroItemLocation selected;
    std::u16string itemName;
    AddResult result;
    MacroItemLocation location; // where the item went, or the unchanged selection
};

class Placement : public LibraryFixture, public ::testing::WithParamInterface<PlacementCase> {};

// Whatever the outcome, the tree and the key counter must change only on Added. A folder takes no
// key index. A macro takes exactly the counter's value from before the call, starts empty with the
// default loop type, and advances the counter by one.
TEST_P(Placement, PutsTheItemWhereTheSelectionSays)
{
    const PlacementCase& c = GetParam();
    const int counterBefore = library.NextMacroKeyIndex();
    const std::vector<std::string> before = Dump(library);
    MacroItemLocation location = c.selected;

    const AddResult result =
        c.folder ? library.AddFolder(c.itemName, location) : library.AddMacro(c.itemName, location);

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(location, c.location);
    if (result != AddResult::Added) {
        EXPECT_EQ(Dump(library), before);
        EXPECT_EQ(library.NextMacroKeyIndex(), counterBefore);
        return;
    }
    const MacroItem* item = library.ItemAt(location);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, c.itemName);
    EXPECT_EQ(item->isFolder, c.folder);
    EXPECT_FALSE(item->isOpen);
    if (c.folder) {
        EXPECT_EQ(item->macro, nullptr);
        EXPECT_EQ(library.NextMacroKeyIndex(), counterBefore);
    } else {
        ASSERT_NE(item->macro, nullptr);
        EXPECT_EQ(item->macro->name, c.itemName);
        EXPECT_EQ(item->macro->MacroKeyIndex, static_cast<std::uint32_t>(counterBefore));
        EXPECT_EQ(item->macro->MacroActionNum(), 0u);
        EXPECT_EQ(item->macro->MacroKeyLoopType, kDefaultMacroLoopType);
        EXPECT_EQ(library.NextMacroKeyIndex(), counterBefore + 1);
    }
}

// In the fixture, a selected root folder gets the new child in its first free slot. For Games that
// is 2, after Shooter and Jump, and for Shooter it is 2, after Reload and Broken. Any other
// selection sends the item to root slot 2. Folders can be created only at stages 0 and 1. Names
// clash only with siblings under the target parent and are compared case-sensitively, and an empty
// name is reported as NameClash.
INSTANTIATE_TEST_SUITE_P(
    MacroLibrary, Placement,
    ::testing::Values(
        PlacementCase{"MacroWithNothingSelectedGoesToTheRoot", false, kNothing, u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroWithARootMacroSelectedGoesToTheRoot", false, Loc(0, 1), u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroWithAStage1MacroSelectedGoesToTheRoot", false, Loc(1, 0, 1), u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroWithAStage2MacroSelectedGoesToTheRoot", false, Loc(2, 0, 0, 0), u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroWithAFreeSlotSelectedGoesToTheRoot", false, Loc(0, 7), u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroWithALocationOutsideTheTreeGoesToTheRoot", false, Loc(0, 99), u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroIntoARootFolderBecomesItsChild", false, Loc(0, 0), u"New",
                      AddResult::Added, Loc(1, 0, 2)},
        PlacementCase{"MacroIntoAStage1FolderBecomesItsChild", false, Loc(1, 0, 0), u"New",
                      AddResult::Added, Loc(2, 0, 0, 2)},
        PlacementCase{"MacroIntoAStage2FolderIsNotCreated", false, Loc(2, 0, 0, 1), u"New",
                      AddResult::NoRoom, Loc(2, 0, 0, 1)},
        PlacementCase{"MacroClashingAtTheRootIsNotCreated", false, kNothing, u"Copy",
                      AddResult::NameClash, kNothing},
        PlacementCase{"MacroClashingInsideTheFolderIsNotCreated", false, Loc(0, 0), u"Jump",
                      AddResult::NameClash, Loc(0, 0)},
        PlacementCase{"MacroNamedLikeAnItemElsewhereIsCreated", false, kNothing, u"Jump",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroNamesDifferingInCaseDoNotClash", false, kNothing, u"copy",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"MacroWithoutANameIsNotCreated", false, kNothing, u"",
                      AddResult::NameClash, kNothing},
        PlacementCase{"FolderWithNothingSelectedGoesToTheRoot", true, kNothing, u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"FolderWithAMacroSelectedGoesToTheRoot", true, Loc(1, 0, 1), u"New",
                      AddResult::Added, Loc(0, 2)},
        PlacementCase{"FolderIntoARootFolderBecomesASubFolder", true, Loc(0, 0), u"New",
                      AddResult::Added, Loc(1, 0, 2)},
        PlacementCase{"FolderIntoAStage1FolderIsNotCreated", true, Loc(1, 0, 0), u"New",
                      AddResult::NoRoom, Loc(1, 0, 0)},
        PlacementCase{"FolderIntoAStage2FolderIsNotCreated", true, Loc(2, 0, 0, 1), u"New",
                      AddResult::NoRoom, Loc(2, 0, 0, 1)},
        PlacementCase{"FolderClashingInsideTheFolderIsNotCreated", true, Loc(0, 0), u"Shooter",
                      AddResult::NameClash, Loc(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// kMacroSlotsPerParent slots fill in order 0, 1, 2, and so on. Loc(0, 5) is a macro, so both adds
// target the full root level and must fail with the location and counter untouched.
TEST(MacroLibraryFullLevel, CreatesNothingWhenAllSixtySlotsAreUsed)
{
    MacroLibrary library;
    for (int i = 0; i < kMacroSlotsPerParent; ++i) {
        MacroItemLocation location = kNothing;
        ASSERT_EQ(library.AddMacro(U16("m" + std::to_string(i)), location), AddResult::Added);
        ASSERT_EQ(location, Loc(0, i));
    }
    const int counter = library.NextMacroKeyIndex();
    for (bool folder : {false, true}) {
        MacroItemLocation location = Loc(0, 5);
        const AddResult result = folder ? library.AddFolder(u"more", location) : library.AddMacro(u"more", location);
        EXPECT_EQ(result, AddResult::NoRoom);
        EXPECT_EQ(location, Loc(0, 5));
    }
    EXPECT_EQ(library.NextMacroKeyIndex(), counter);
    EXPECT_EQ(library.VisibleRowCount(), kMacroSlotsPerParent);
}

// Removing slot 0 shifts b and c down to slots 0 and 1. The new macro then takes the first free
// slot, 2, and key #4, because #1 is not reused.
TEST(MacroLibraryFullLevel, TakesTheFirstFreeSlotAfterARemoval)
{
    MacroLibrary library;
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        MacroItemLocation location = kNothing;
        ASSERT_EQ(library.AddMacro(name, location), AddResult::Added);
    }
    library.RemoveItem(Loc(0, 0));
    MacroItemLocation location = kNothing;
    ASSERT_EQ(library.AddMacro(u"d", location), AddResult::Added);
    EXPECT_EQ(location, Loc(0, 2));
    EXPECT_THAT(Dump(library), ElementsAre("0:0.0.0 b #2", "0:1.0.0 c #3", "0:2.0.0 d #4"));
}

// The freed index 1 is not handed out again. The second macro gets 2 and the counter moves on to
// 3.
TEST(MacroLibraryCounter, NeverHandsOutAnIndexTwice)
{
    MacroLibrary library;
    MacroItemLocation first = kNothing;
    ASSERT_EQ(library.AddMacro(u"a", first), AddResult::Added);
    library.RemoveItem(first);
    MacroItemLocation second = kNothing;
    ASSERT_EQ(library.AddMacro(u"a", second), AddResult::Added);
    EXPECT_EQ(library.ItemAt(second)->macro->MacroKeyIndex, 2u);
    EXPECT_EQ(library.NextMacroKeyIndex(), 3);
}

// At the int32 maximum, the new macro keeps 0x7FFFFFFF as its unsigned key index, and the next
// counter value wraps to the int32 minimum.
TEST(MacroLibraryCounter, WrapsInsteadOfOverflowingAtTheLimit)
{
    MacroLibrary library;
    library.SetNextMacroKeyIndex(std::numeric_limits<std::int32_t>::max());
    MacroItemLocation location = kNothing;
    ASSERT_EQ(library.AddMacro(u"a", location), AddResult::Added);
    EXPECT_EQ(library.ItemAt(location)->macro->MacroKeyIndex, 0x7FFFFFFFu);
    EXPECT_EQ(library.NextMacroKeyIndex(), std::numeric_limits<std::int32_t>::min());
}

// Each round chains the out-parameter. The root folder lands at 0:i, selecting it puts the
// sub-folder at 1:i.0, and selecting that puts the macro at 2:i.0.0.
TEST(MacroLibraryRemove, RootFolderTakesItsChildrenAndLaterSiblingsMoveDownWithTheirs)
{
    MacroLibrary library;
    for (int i = 0; i < 6; ++i) {
        MacroItemLocation root = kNothing;
        ASSERT_EQ(library.AddFolder(U16("F" + std::to_string(i)), root), AddResult::Added);
        MacroItemLocation sub = root;
        ASSERT_EQ(library.AddFolder(U16("S" + std::to_string(i)), sub), AddResult::Added);
        MacroItemLocation deep = sub;
        ASSERT_EQ(library.AddMacro(U16("m" + std::to_string(i)), deep), AddResult::Added);
    }

    // F3 goes together with S3 and m3 (#4). F4 and F5 move to root slots 3 and 4, and their
    // sub-folders and macros move with them to parent indices 3 and 4.
    library.RemoveItem(Loc(0, 3));

    EXPECT_THAT(Dump(library),
                ElementsAre("0:0.0.0 F0 folder", "0:1.0.0 F1 folder", "0:2.0.0 F2 folder",
                            "0:3.0.0 F4 folder", "0:4.0.0 F5 folder", "1:0.0.0 S0 folder",
                            "1:1.0.0 S1 folder", "1:2.0.0 S2 folder", "1:3.0.0 S4 folder",
                            "1:4.0.0 S5 folder", "2:0.0.0 m0 #1", "2:1.0.0 m1 #2", "2:2.0.0 m2 #3",
                            "2:3.0.0 m4 #5", "2:4.0.0 m5 #6"));
    // The slot vacated at the end of each level is empty afterwards, and the removed key index 4
    // can no longer be found.
    EXPECT_EQ(library.ItemAt(Loc(0, 5)), nullptr);
    EXPECT_EQ(library.ItemAt(Loc(1, 5, 0)), nullptr);
    EXPECT_FALSE(library.FindMacro(4).stage >= 0);
}

// Removing Shooter takes Reload and Broken with it, and Jump moves from 1:0.1 down to 1:0.0.
TEST_F(LibraryFixture, RemovingAStage1FolderMovesItsSiblingDownWithNothingLeftBehind)
{
    library.RemoveItem(Loc(1, 0, 0));
    EXPECT_THAT(Dump(library),
                ElementsAre("0:0.0.0 Games folder", "0:1.0.0 Copy #3", "1:0.0.0 Jump #2"));
    // A folder created in the freed slot must not inherit the removed folder's children.
    MacroItemLocation location = Loc(0, 0);
    // Fresh lands at 1:0.1, the slot Jump left. Its child slots 2:0.1.* must be empty, not
    // leftovers from a moved subtree.
    ASSERT_EQ(library.AddFolder(u"Fresh", location), AddResult::Added);
    EXPECT_EQ(location, Loc(1, 0, 1));
    EXPECT_EQ(library.ItemAt(Loc(2, 0, 1, 0)), nullptr);
}

// Removing slot 59 has no later sibling to shift in, so that slot simply becomes free. Removing
// slot 0 afterwards shifts m1 to m58 down to slots 0 to 57 and leaves 58 free.
TEST(MacroLibraryRemove, TheLastSlotOfAFullLevelIsFreed)
{
    MacroLibrary library;
    for (int i = 0; i < kMacroSlotsPerParent; ++i) {
        MacroItemLocation location = kNothing;
        ASSERT_EQ(library.AddMacro(U16("m" + std::to_string(i)), location), AddResult::Added);
    }
    library.RemoveItem(Loc(0, 59));
    EXPECT_EQ(library.ItemAt(Loc(0, 59)), nullptr);
    library.RemoveItem(Loc(0, 0));
    EXPECT_EQ(library.ItemAt(Loc(0, 0))->name, u"m1");
    EXPECT_EQ(library.ItemAt(Loc(0, 57))->name, u"m58");
    EXPECT_EQ(library.ItemAt(Loc(0, 58)), nullptr);
}

// Removing at "nothing", at index 60, at a negative index or at stage 5 leaves the dump exactly as
// it was.
TEST_F(LibraryFixture, RemovingOutsideTheTreeChangesNothing)
{
    const std::vector<std::string> before = Dump(library);
    for (const MacroItemLocation& location : {kNothing, Loc(0, 60), Loc(1, -1, 0), Loc(5, 0)})
        library.RemoveItem(location);
    EXPECT_EQ(Dump(library), before);
}

// PlaceItem sets up slots that AddFolder and AddMacro never would: a child (1:0.3) under free root
// slot 0, and a root folder at slot 4 behind free slots 0 to 3.
TEST(MacroLibraryClear, EmptiesEvenItemsBehindAFreeRootSlot)
{
    MacroLibrary library;
    library.SetNextMacroKeyIndex(40);
    MacroItem orphan;
    orphan.name = u"orphan";
    orphan.macro = std::make_unique<MacroKey>();
    ASSERT_TRUE(library.PlaceItem(Loc(1, 0, 3), std::move(orphan)));
    MacroItem later;
    later.name = u"later";
    later.isFolder = true;
    ASSERT_TRUE(library.PlaceItem(Loc(0, 4), std::move(later)));

    library.Clear();

    EXPECT_THAT(Dump(library), IsEmpty());
    // Clear empties the tree but leaves the key counter where it was set.
    EXPECT_EQ(library.NextMacroKeyIndex(), 40);
    // A folder created afterwards in root slot 0 has no hidden children.
    MacroItemLocation location = kNothing;
    ASSERT_EQ(library.AddFolder(u"F", location), AddResult::Added);
    EXPECT_THAT(Dump(library), ElementsAre("0:0.0.0 F folder"));
}

// stage, i0 and i1 name the parent whose children are searched. Stage 0 means the root, with both
// indices ignored. Stage 1 means the children of root slot i0, and stage 2 the children of
// 1:i0.i1.
struct NameCase {
    const char* name;
    std::u16string itemName;
    int stage, i0, i1;
    bool exists;
};

class NameExists : public LibraryFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameExists, LooksOnlyAmongTheChildrenOfTheGivenParent)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(library.NameExists(c.itemName, c.stage, c.i0, c.i1), c.exists);
}

// A free slot among the searched children matches the empty name, so an empty name counts as
// existing wherever a parent has a free child slot.
INSTANTIATE_TEST_SUITE_P(
    MacroLibrary, NameExists,
    ::testing::Values(NameCase{"RootName", u"Copy", 0, 0, 0, true},
                      NameCase{"RootIgnoresItsIndices", u"Copy", 0, 33, 44, true},
                      NameCase{"ChildNameIsNotAtTheRoot", u"Jump", 0, 0, 0, false},
                      NameCase{"ChildOfRootSlot0", u"Jump", 1, 0, 0, true},
                      NameCase{"ChildOfAnotherRootSlot", u"Jump", 1, 1, 0, false},
                      NameCase{"Stage2Child", u"Reload", 2, 0, 0, true},
                      NameCase{"Stage2ChildElsewhere", u"Reload", 2, 0, 1, false},
                      NameCase{"ComparedExactly", u"reload", 2, 0, 0, false},
                      NameCase{"PrefixIsNoMatch", u"Relo", 2, 0, 0, false},
                      NameCase{"StageOutsideTheTree", u"Copy", 3, 0, 0, false},
                      NameCase{"ParentOutsideTheTree", u"Jump", 1, 60, 0, false},
                      NameCase{"EmptyNameMatchesAFreeSlot", u"", 1, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// CloseAllFolders walks root slots and each root slot's stage-1 children from index 0, stopping at
// the first free slot. BehindGap at root slot 5, which follows free slot 2, is therefore never
// reached.
TEST_F(LibraryFixture, CloseAllFoldersClosesRootAndStage1SlotsUpToTheFirstFreeOne)
{
    Open(Loc(0, 0));
    Open(Loc(1, 0, 0));
    Open(Loc(2, 0, 0, 1));
    MacroItem behindGap;
    behindGap.name = u"BehindGap";
    behindGap.isFolder = true;
    behindGap.isOpen = true;
    ASSERT_TRUE(library.PlaceItem(Loc(0, 5), std::move(behindGap)));

    library.CloseAllFolders();

    EXPECT_FALSE(library.ItemAt(Loc(0, 0))->isOpen);
    EXPECT_FALSE(library.ItemAt(Loc(1, 0, 0))->isOpen);
    // Stage-2 slots and slots after the first free one are not visited.
    EXPECT_TRUE(library.ItemAt(Loc(2, 0, 0, 1))->isOpen);
    EXPECT_TRUE(library.ItemAt(Loc(0, 5))->isOpen);
}

// `index` is a macro key index. In the fixture, Reload is #1, Jump #2 and Copy #3.
struct ContainsCase {
    const char* name;
    std::uint32_t index;
    MacroItemLocation location;
    bool contains;
};

class SubtreeContainsMacro : public LibraryFixture,
                             public ::testing::WithParamInterface<ContainsCase> {};

TEST_P(SubtreeContainsMacro, SearchesTheItemAndEverythingBelowIt)
{
    const ContainsCase& c = GetParam();
    // The result is true when the item at `location` or any item below it is a macro with that key
    // index.
    EXPECT_EQ(library.SubtreeContainsMacro(c.index, c.location), c.contains);
}

INSTANTIATE_TEST_SUITE_P(
    MacroLibrary, SubtreeContainsMacro,
    ::testing::Values(ContainsCase{"MacroItself", 3, Loc(0, 1), true},
                      ContainsCase{"MacroWithAnotherIndex", 2, Loc(0, 1), false},
                      ContainsCase{"RootFolderChild", 2, Loc(0, 0), true},
                      ContainsCase{"RootFolderGrandchild", 1, Loc(0, 0), true},
                      ContainsCase{"RootFolderNotElsewhere", 3, Loc(0, 0), false},
                      ContainsCase{"Stage1FolderChild", 1, Loc(1, 0, 0), true},
                      ContainsCase{"Stage1FolderNotItsSibling", 2, Loc(1, 0, 0), false},
                      ContainsCase{"EmptyStage2Folder", 1, Loc(2, 0, 0, 1), false},
                      ContainsCase{"FreeSlot", 3, Loc(0, 2), false},
                      ContainsCase{"Nothing", 3, kNothing, false}),
    [](const auto& info) { return std::string(info.param.name); });

// `open` lists the items to open first, and `rows` is the expected location for each visible row,
// top to bottom.
struct RowsCase {
    const char* name;
    std::vector<MacroItemLocation> open;
    std::vector<MacroItemLocation> rows;
};

class TreeRows : public LibraryFixture, public ::testing::WithParamInterface<RowsCase> {};

// Each row is checked in both directions, LocationOfRow and RowOfLocation. Rows -1 and one past
// the end have no location.
TEST_P(TreeRows, ShowOpenFoldersFollowedByTheirChildren)
{
    for (const MacroItemLocation& location : GetParam().open)
        Open(location);
    const std::vector<MacroItemLocation>& rows = GetParam().rows;

    ASSERT_EQ(library.VisibleRowCount(), static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        EXPECT_EQ(library.LocationOfRow(row), rows[row]) << "row " << row;
        EXPECT_EQ(library.RowOfLocation(rows[row]), row) << "row " << row;
    }
    EXPECT_EQ(library.LocationOfRow(static_cast<int>(rows.size())).stage, kNoMacroStage);
    EXPECT_EQ(library.LocationOfRow(-1).stage, kNoMacroStage);
}

// Rows come in depth-first order: an open folder is followed by its children before its next
// sibling. An open flag on a macro, or on a folder under a closed parent, adds no rows.
INSTANTIATE_TEST_SUITE_P(
    MacroLibrary, TreeRows,
    ::testing::Values(
        RowsCase{"AllClosed", {}, {Loc(0, 0), Loc(0, 1)}},
        RowsCase{"RootOpen", {Loc(0, 0)}, {Loc(0, 0), Loc(1, 0, 0), Loc(1, 0, 1), Loc(0, 1)}},
        RowsCase{"BothOpen",
                 {Loc(0, 0), Loc(1, 0, 0)},
                 {Loc(0, 0), Loc(1, 0, 0), Loc(2, 0, 0, 0), Loc(2, 0, 0, 1), Loc(1, 0, 1),
                  Loc(0, 1)}},
        RowsCase{"InnerOpenBehindAClosedRoot", {Loc(1, 0, 0)}, {Loc(0, 0), Loc(0, 1)}},
        RowsCase{"OpenMacroShowsNothingBelowIt", {Loc(0, 1)}, {Loc(0, 0), Loc(0, 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

// With Games open and Shooter closed, Reload is hidden and gets -1. Jump is row 2, after Games (0)
// and Shooter (1).
TEST_F(LibraryFixture, HiddenAndUnusedLocationsHaveNoRow)
{
    Open(Loc(0, 0));
    EXPECT_EQ(library.RowOfLocation(Loc(2, 0, 0, 0)), -1);
    EXPECT_EQ(library.RowOfLocation(Loc(0, 2)), -1);
    EXPECT_EQ(library.RowOfLocation(kNothing), -1);
    EXPECT_EQ(library.RowOfLocation(Loc(1, 0, 1)), 2);
}

// Unlike CloseAllFolders and FindMacro, the row walk steps over free slots. Items at root slots 2
// and 7 make exactly two rows.
TEST(MacroLibraryRows, SkipFreeSlotsBetweenUsedOnes)
{
    MacroLibrary library;
    for (int slot : {2, 7}) {
        MacroItem item;
        item.name = U16("at" + std::to_string(slot));
        item.macro = std::make_unique<MacroKey>();
        ASSERT_TRUE(library.PlaceItem(Loc(0, slot), std::move(item)));
    }
    EXPECT_EQ(library.VisibleRowCount(), 2);
    EXPECT_EQ(library.LocationOfRow(1), Loc(0, 7));
}

// The key index is set directly, bypassing the library's counter, so the tests below can give
// several macros the same index.
MacroItem MacroNamed(const char* name, std::uint32_t index)
{
    MacroItem item;
    item.name = U16(name);
    item.macro = std::make_unique<MacroKey>();
    item.macro->MacroKeyIndex = index;
    return item;
}

// Index 7 sits at stages 2, 1 and 0. The stage-0 one is found first even though it was placed
// last. Renumbering the found macro each time exposes the next stage in search order: stage 0,
// then stage 1, then stage 2.
TEST(MacroLibraryFind, SearchesStage0ThenStage1ThenStage2)
{
    MacroLibrary library;
    ASSERT_TRUE(library.PlaceItem(Loc(0, 0), MacroNamed("root", 1)));
    ASSERT_TRUE(library.PlaceItem(Loc(2, 0, 0, 0), MacroNamed("deep", 7)));
    ASSERT_TRUE(library.PlaceItem(Loc(1, 5, 0), MacroNamed("mid", 7)));
    ASSERT_TRUE(library.PlaceItem(Loc(0, 1), MacroNamed("late", 7)));
    EXPECT_EQ(library.FindMacro(7), Loc(0, 1));
    library.ItemAt(Loc(0, 1))->macro->MacroKeyIndex = 70;
    EXPECT_EQ(library.FindMacro(7), Loc(1, 5, 0));
    library.ItemAt(Loc(1, 5, 0))->macro->MacroKeyIndex = 71;
    EXPECT_EQ(library.FindMacro(7), Loc(2, 0, 0, 0));
    EXPECT_EQ(library.FindMacro(8).stage, kNoMacroStage);
}

// The folder at 0:0 is passed over and the search reaches 0:1. At the root it stops at free slot
// 2, so behindGap at 0:3 is missed. The stage-1 search still looks under root index 9 although
// that slot is free, and finds underFreeRoot.
TEST(MacroLibraryFind, StopsAtTheFirstFreeSlotOfEachParentAndPassesOverFolders)
{
    MacroLibrary library;
    MacroItem folder;
    folder.name = u"folder";
    folder.isFolder = true;
    ASSERT_TRUE(library.PlaceItem(Loc(0, 0), std::move(folder)));
    ASSERT_TRUE(library.PlaceItem(Loc(0, 1), MacroNamed("first", 4)));
    ASSERT_TRUE(library.PlaceItem(Loc(0, 3), MacroNamed("behindGap", 5)));
    ASSERT_TRUE(library.PlaceItem(Loc(1, 9, 0), MacroNamed("underFreeRoot", 5)));
    EXPECT_EQ(library.FindMacro(4), Loc(0, 1));
    EXPECT_EQ(library.FindMacro(5), Loc(1, 9, 0));
}

// Each location lies outside the three-stage, 60-slot grid, so PlaceItem returns false and stores
// nothing.
TEST(MacroLibraryPlace, RefusesLocationsOutsideTheTree)
{
    MacroLibrary library;
    for (const MacroItemLocation& location :
         {kNothing, Loc(3, 0), Loc(0, 60), Loc(1, 0, -1), Loc(2, 0, 0, 60), Loc(2, 60, 0, 0)})
        EXPECT_FALSE(library.PlaceItem(location, MacroNamed("x", 1)));
    EXPECT_THAT(Dump(library), IsEmpty());
}

// PlaceItem replaces only the item in its slot. The child placed under the folder is still in the
// dump after a macro takes the folder's place.
TEST(MacroLibraryPlace, OverwritesTheSlotButKeepsItsChildren)
{
    MacroLibrary library;
    MacroItem folder;
    folder.name = u"folder";
    folder.isFolder = true;
    ASSERT_TRUE(library.PlaceItem(Loc(0, 0), std::move(folder)));
    ASSERT_TRUE(library.PlaceItem(Loc(1, 0, 0), MacroNamed("child", 2)));
    ASSERT_TRUE(library.PlaceItem(Loc(0, 0), MacroNamed("macro", 3)));
    EXPECT_THAT(Dump(library), ElementsAre("0:0.0.0 macro #3", "1:0.0.0 child #2"));
}

} // namespace
} // namespace tarvik
