/*
 * Checks exporting parts of a macro library to a file and importing them into another library. The
 * Transfer fixture builds a source and a target library with known layouts and item indices. Each
 * test exports a selection from the source and imports it into the target at a chosen selection.
 * It then compares the target's Dump, the updated selection and the header location the import
 * reports. The cases cover where items land at each stage, name clashes, missing room, missing or
 * damaged files, and how macro indices come from the target's counter.
 */
#include "LibraryDump.h"
#include "MacroImportExport.h"
#include "MacroLibraryFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvik {
namespace {

// The default location stands both for no selection and for no header location.
constexpr MacroItemLocation kNothing{};

MacroItemLocation Loc(int stage, int i0, int i1 = 0, int i2 = 0)
{
    return {stage, i0, i1, i2};
}

// Adds a folder or a macro relative to `where` and returns `where` as the library call leaves it.
// A failed add fails the test.
MacroItemLocation Add(MacroLibrary& library, std::u16string_view name, MacroItemLocation where,
                      bool folder)
{
    const AddResult result = folder ? library.AddFolder(name, where) : library.AddMacro(name, where);
    EXPECT_EQ(result, AddResult::Added) << "adding " << std::string(name.begin(), name.end());
    return where;
}

// The exporting side:               The importing side (counter at 100 before it was built):
//   0:0 Alpha/  1:0.0 a1              0:0 Home/  1:0.0 Inner/
//               1:0.1 Sub/  s1, s2               1:0.1 h1 #100
//               1:0.2 a2              0:1 Solo #101
//   0:1 Beta (with actions)
//   0:2 Gamma/  1:2.0 g1
//   0:3 Delta
class Transfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const MacroItemLocation alpha = Add(source, u"Alpha", kNothing, true);
        Add(source, u"a1", alpha, false);
        const MacroItemLocation sub = Add(source, u"Sub", alpha, true);
        Add(source, u"s1", sub, false);
        Add(source, u"s2", sub, false);
        Add(source, u"a2", alpha, false);
        const MacroItemLocation beta = Add(source, u"Beta", kNothing, false);
        MacroKey& macro = *source.ItemAt(beta)->macro;
        ASSERT_TRUE(macro.InsertAction(0, MacroAction{{0x41, 0x00, 0x00, 0x00}}));
        ASSERT_TRUE(macro.InsertAction(1, MacroAction{{0x03, 0x00, 0x00, 0x32}}));
        ASSERT_TRUE(macro.InsertAction(2, MacroAction{{0x41, 0x80, 0x00, 0x00}}));
        // A slot far past the command count is set as well, so the comparisons show that a macro's
        // whole action array travels, not only the used part.
        ASSERT_TRUE(macro.SetAction(300, MacroAction{{0x99, 0x98, 0x97, 0x96}}));
        macro.MacroCommandActionNum = 2;
        macro.MacroKeyLoopType = 2;
        macro.MacroKeyLoopNum = 7;
        const MacroItemLocation gamma = Add(source, u"Gamma", kNothing, true);
        Add(source, u"g1", gamma, false);
        Add(source, u"Delta", kNothing, false);

        // Indices in the target come from this counter in the order items are added: h1 takes 100
        // and Solo takes 101, which leaves 102 for the first imported macro.
        target.SetNextMacroKeyIndex(100);
        const MacroItemLocation home = Add(target, u"Home", kNothing, true);
        Add(target, u"Inner", home, true);
        Add(target, u"h1", home, false);
        Add(target, u"Solo", kNothing, false);
    }

    std::filesystem::path Export(const MacroItemLocation& selection)
    {
        // Every export in a test goes to the same path, overwriting the file of the previous
        // export.
        const std::filesystem::path path = folder.Path() / "export.mbf";
        EXPECT_TRUE(ExportAll(path, source, selection));
        return path;
    }

    test::TempFolder folder;
    MacroLibrary source;
    MacroLibrary target;
    // This starts at a value no test exports, so each check shows that ImportAll wrote the
    // header's location into it.
    MacroItemLocation importSelected{7, 7, 7, 7};
};

// These are the Dump lines of the target before any import, already in sorted order.
const std::vector<std::string> kTargetBefore = {"0:0.0.0 Home folder", "0:1.0.0 Solo #101",
                                                "1:0.0.0 Inner folder", "1:0.1.0 h1 #100"};

// Builds the expected dump after an import: the target's original lines plus the new ones, sorted
// so that Dump's walk order does not matter.
std::vector<std::string> TargetWith(std::vector<std::string> lines)
{
    std::vector<std::string> all = kTargetBefore;
    all.insert(all.end(), lines.begin(), lines.end());
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::string> Sorted(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

struct ImportAllCase {
    const char* name;
    MacroItemLocation exported;  // the selection when the file was exported
    MacroItemLocation selected;  // the selection when it is imported
    ImportOutcome outcome;
    std::vector<std::string> added;
    MacroItemLocation selectionAfter;
    std::vector<std::string> opened; // target items that were closed and are open afterwards
};

// Each ImportAllCase runs against a freshly set-up Transfer fixture.
class ImportAllCases : public Transfer, public ::testing::WithParamInterface<ImportAllCase> {};

TEST_P(ImportAllCases, CopiesWhatTheHeaderDesignatesToTheSelection)
{
    const ImportAllCase& c = GetParam();
    const std::filesystem::path file = Export(c.exported);
    MacroItemLocation selection = c.selected;

    EXPECT_EQ(ImportAll(file, target, selection, importSelected), c.outcome);

    // The header keeps the export's selection, so the reported location equals the exported one in
    // every case, including those that import nothing.
    EXPECT_EQ(importSelected, c.exported);
    EXPECT_EQ(selection, c.selectionAfter);
    std::vector<std::string> expected = TargetWith(c.added);
    // An import into a folder opens it, so the line of each such folder gains " open".
    for (const std::string& opened : c.opened)
        std::replace(expected.begin(), expected.end(), opened + " folder", opened + " folder open");
    EXPECT_EQ(Sorted(Dump(target)), Sorted(expected));
}

// With nothing selected, items go to the first free root slots from 0:2 onward and take indices
// from 102 upward in tree order. The selection ends on the last top-level item added. Into a root
// folder, a root folder arrives as a stage-1 folder: its macros become stage 2 and its sub-folder
// is dropped. Into a stage-1 folder, folders are skipped, and a root folder fits nowhere, which
// gives NoRoom. A header location at a free slot (0:9) or outside the tree (0:60) gives NoSource
// and leaves the selection alone.
INSTANTIATE_TEST_SUITE_P(
    MacroImport, ImportAllCases,
    ::testing::Values(
        ImportAllCase{"ExportWithNothingSelectedBringsEveryRootItem",
                      kNothing,
                      kNothing,
                      ImportOutcome::Imported,
                      {"0:2.0.0 Alpha folder", "1:2.0.0 a1 #102", "1:2.1.0 Sub folder", "2:2.1.0 s1 #103",
                       "2:2.1.1 s2 #104", "1:2.2.0 a2 #105", "0:3.0.0 Beta #106", "0:4.0.0 Gamma folder",
                       "1:4.0.0 g1 #107", "0:5.0.0 Delta #108"},
                      Loc(0, 5),
                      {}},
        ImportAllCase{"RootFolderWithAMacroSelectedBringsExactlyThatFolder",
                      Loc(0, 0),
                      Loc(0, 1),
                      ImportOutcome::Imported,
                      {"0:2.0.0 Alpha folder", "1:2.0.0 a1 #102", "1:2.1.0 Sub folder", "2:2.1.0 s1 #103",
                       "2:2.1.1 s2 #104", "1:2.2.0 a2 #105"},
                      Loc(0, 2),
                      {}},
        ImportAllCase{"RootFolderIntoARootFolderComesAloneWithoutItsSubFolders",
                      Loc(0, 0),
                      Loc(0, 0),
                      ImportOutcome::Imported,
                      {"1:0.2.0 Alpha folder", "2:0.2.0 a1 #102", "2:0.2.1 a2 #103"},
                      Loc(1, 0, 2),
                      {"0:0.0.0 Home"}},
        ImportAllCase{"RootFolderIntoAStage1FolderFitsNowhere",
                      Loc(0, 0),
                      Loc(1, 0, 0),
                      ImportOutcome::NoRoom,
                      {},
                      Loc(1, 0, 0),
                      {"1:0.0.0 Inner"}},
        ImportAllCase{"RootMacroBringsItsLaterSiblingsAtTheRoot",
                      Loc(0, 1),
                      kNothing,
                      ImportOutcome::Imported,
                      {"0:2.0.0 Beta #102", "0:3.0.0 Gamma folder", "1:3.0.0 g1 #103", "0:4.0.0 Delta #104"},
                      Loc(0, 4),
                      {}},
        ImportAllCase{"RootMacroIntoAStage1FolderSkipsTheFolders",
                      Loc(0, 1),
                      Loc(1, 0, 0),
                      ImportOutcome::Imported,
                      {"2:0.0.0 Beta #102", "2:0.0.1 Delta #103"},
                      Loc(2, 0, 0, 1),
                      {"1:0.0.0 Inner"}},
        ImportAllCase{"RootMacroIntoARootFolderBringsFoldersAsSubFolders",
                      Loc(0, 1),
                      Loc(0, 0),
                      ImportOutcome::Imported,
                      {"1:0.2.0 Beta #102", "1:0.3.0 Gamma folder", "2:0.3.0 g1 #103", "1:0.4.0 Delta #104"},
                      Loc(1, 0, 4),
                      {"0:0.0.0 Home"}},
        ImportAllCase{
            "Stage1MacroIntoARootFolderBringsItsSiblings",
            Loc(1, 0, 0),
            Loc(0, 0),
            ImportOutcome::Imported,
            {"1:0.2.0 a1 #102", "1:0.3.0 Sub folder", "2:0.3.0 s1 #103", "2:0.3.1 s2 #104", "1:0.4.0 a2 #105"},
            Loc(1, 0, 4),
            {"0:0.0.0 Home"}},
        ImportAllCase{"Stage1FolderAtTheRootBringsItsMacros",
                      Loc(1, 0, 1),
                      Loc(0, 1),
                      ImportOutcome::Imported,
                      {"0:2.0.0 Sub folder", "1:2.0.0 s1 #102", "1:2.1.0 s2 #103"},
                      Loc(0, 2),
                      {}},
        ImportAllCase{"Stage2MacroAtTheRootBringsTheRestOfItsLevel",
                      Loc(2, 0, 1, 0),
                      kNothing,
                      ImportOutcome::Imported,
                      {"0:2.0.0 s1 #102", "0:3.0.0 s2 #103"},
                      Loc(0, 3),
                      {}},
        ImportAllCase{"Stage2MacroIntoAStage1Folder",
                      Loc(2, 0, 1, 1),
                      Loc(1, 0, 0),
                      ImportOutcome::Imported,
                      {"2:0.0.0 s2 #102"},
                      Loc(2, 0, 0, 0),
                      {"1:0.0.0 Inner"}},
        ImportAllCase{
            "AFreeHeaderLocationImportsNothing", Loc(0, 9), kNothing, ImportOutcome::NoSource, {}, kNothing, {}},
        ImportAllCase{"AHeaderLocationOutsideTheTreeImportsNothing",
                      Loc(0, 60),
                      Loc(0, 0),
                      ImportOutcome::NoSource,
                      {},
                      Loc(0, 0),
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transfer, ImportAllWithAClashingRootNameImportsNothing)
{
    // A root Delta in the target makes the root import clash with the exported Delta. The whole
    // import is then refused, not just that item.
    Add(target, u"Delta", kNothing, false);
    const std::vector<std::string> before = Dump(target);
    const int counter = target.NextMacroKeyIndex();
    MacroItemLocation selection = Loc(0, 1);

    EXPECT_EQ(ImportAll(Export(kNothing), target, selection, importSelected), ImportOutcome::NameClash);

    EXPECT_EQ(Dump(target), before);
    // The counter is left untouched too, so a refused import leaves no gap in the indices.
    EXPECT_EQ(target.NextMacroKeyIndex(), counter);
    EXPECT_EQ(selection, Loc(0, 1));
}

TEST_F(Transfer, ImportAllChecksNamesInsideTheSelectedFolder)
{
    // This Beta goes inside Home, not at the root.
    Add(target, u"Beta", Loc(0, 0), false);
    MacroItemLocation selection = Loc(0, 0);
    EXPECT_EQ(ImportAll(Export(Loc(0, 1)), target, selection, importSelected), ImportOutcome::NameClash);
    // The clash is found before the selected folder is opened.
    EXPECT_FALSE(target.ItemAt(Loc(0, 0))->isOpen);

    // The same names do not clash at the root.
    selection = kNothing;
    EXPECT_EQ(ImportAll(Export(Loc(0, 1)), target, selection, importSelected), ImportOutcome::Imported);
}

TEST_F(Transfer, ImportedMacrosKeepTheirContentButTakeIndicesFromTheCounter)
{
    // The source's index is not carried over.
    source.ItemAt(Loc(0, 1))->macro->MacroKeyIndex = 5;
    target.SetNextMacroKeyIndex(700);
    MacroItemLocation selection = kNothing;
    ASSERT_EQ(ImportAll(Export(Loc(0, 1)), target, selection, importSelected), ImportOutcome::Imported);

    MacroKey expected = *source.ItemAt(Loc(0, 1))->macro;
    expected.MacroKeyIndex = 700;
    EXPECT_EQ(*target.ItemAt(Loc(0, 2))->macro, expected);
    // Exporting Beta also brings Gamma's g1 and Delta, so three indices are used: 700 to 702.
    EXPECT_EQ(target.NextMacroKeyIndex(), 703);
}

TEST_F(Transfer, ImportAllIntoAFullRootCreatesWhatFitsAndSkipsTheRest)
{
    // Fills root slots 2 through kMacroSlotsPerParent - 2, leaving one root slot free, the one the
    // test expects at 0:59. Beta takes that slot, while Gamma and Delta find no room and are
    // skipped; the outcome is still Imported.
    for (int i = 2; i < kMacroSlotsPerParent - 1; ++i)
        Add(target, U16("m" + std::to_string(i)), kNothing, false);
    MacroItemLocation selection = kNothing;
    EXPECT_EQ(ImportAll(Export(Loc(0, 1)), target, selection, importSelected), ImportOutcome::Imported);
    EXPECT_EQ(selection, Loc(0, 59));
    EXPECT_EQ(target.ItemAt(Loc(0, 59))->name, u"Beta");
}

TEST_F(Transfer, ImportAllOfAMissingFileImportsNothing)
{
    MacroItemLocation selection = Loc(0, 1);
    EXPECT_EQ(ImportAll(folder.Path() / "missing.mbf", target, selection, importSelected), ImportOutcome::NoSource);
    EXPECT_EQ(Dump(target), kTargetBefore);
}

TEST_F(Transfer, ImportAllOfADamagedFileUsesWhatCouldBeRead)
{
    const std::filesystem::path file = Export(kNothing);
    std::string bytes = test::ReadBytes(file);
    // Cut the file inside Beta's action line. Root items are written first, so only the empty
    // Alpha folder was read before it.
    bytes.resize(bytes.find(std::string("B\0e\0t\0a\0", 8)) + 2000);
    test::WriteBytes(file, bytes);
    MacroItemLocation selection = kNothing;
    // Reading stops at the damage, yet what was read is imported and reported as Imported.
    EXPECT_EQ(ImportAll(file, target, selection, importSelected), ImportOutcome::Imported);
    EXPECT_EQ(Sorted(Dump(target)), TargetWith({"0:2.0.0 Alpha folder"}));
}

TEST_F(Transfer, ImportMacroTwiceAtTheRootClashesTheSecondTime)
{
    const std::filesystem::path file = folder.Path() / "delta.mkf";
    ASSERT_TRUE(ExportMacro(file, source, Loc(0, 3)));

    MacroItemLocation selection = kNothing;
    EXPECT_EQ(ImportMacro(file, target, selection, importSelected), ImportOutcome::Imported);
    // importSelected becomes the exported location (0:3), and the macro lands at the first free
    // root slot, 0:2.
    EXPECT_EQ(importSelected, Loc(0, 3));
    EXPECT_EQ(selection, Loc(0, 2));
    EXPECT_EQ(Dump(target), TargetWith({"0:2.0.0 Delta #102"}));

    selection = kNothing;
    // The second import clashes with the Delta the first one added, and neither the selection nor
    // the counter moves.
    EXPECT_EQ(ImportMacro(file, target, selection, importSelected), ImportOutcome::NameClash);
    EXPECT_EQ(selection, kNothing);
    EXPECT_EQ(Dump(target), TargetWith({"0:2.0.0 Delta #102"}));
    EXPECT_EQ(target.NextMacroKeyIndex(), 103);
}

TEST_F(Transfer, ImportMacroCopiesTheContentIntoTheSelectedFolder)
{
    const std::filesystem::path file = folder.Path() / "beta.mkf";
    ASSERT_TRUE(ExportMacro(file, source, Loc(0, 1)));
    MacroItemLocation selection = Loc(0, 0);

    EXPECT_EQ(ImportMacro(file, target, selection, importSelected), ImportOutcome::Imported);

    // Inside Home the macro follows Inner and h1, so it lands at 1:0.2 and Home is opened. Its
    // content equals the source's except for the index taken from the counter.
    EXPECT_EQ(selection, Loc(1, 0, 2));
    EXPECT_TRUE(target.ItemAt(Loc(0, 0))->isOpen);
    MacroKey expected = *source.ItemAt(Loc(0, 1))->macro;
    expected.MacroKeyIndex = 102;
    EXPECT_EQ(*target.ItemAt(selection)->macro, expected);
}

TEST_F(Transfer, ImportMacroOfAFolderGivesAnEmptyMacroWithItsName)
{
    MacroItemLocation selection = kNothing;
    // Exporting Gamma, a folder, and importing it as one macro gives a macro named Gamma with no
    // actions.
    EXPECT_EQ(ImportMacro(Export(Loc(0, 2)), target, selection, importSelected), ImportOutcome::Imported);
    const MacroItem* item = target.ItemAt(selection);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isFolder);
    EXPECT_EQ(item->name, u"Gamma");
    EXPECT_EQ(item->macro->MacroActionNum(), 0u);
    EXPECT_EQ(item->macro->MacroKeyIndex, 102u);
}

TEST_F(Transfer, ImportMacroWithoutASourceItemAddsNothing)
{
    // A header with no location, a free slot or stage 4 each give NoSource.
    for (const MacroItemLocation& header : {kNothing, Loc(0, 9), Loc(4, 0)}) {
        MacroItemLocation selection = Loc(0, 1);
        EXPECT_EQ(ImportMacro(Export(header), target, selection, importSelected), ImportOutcome::NoSource);
        EXPECT_EQ(selection, Loc(0, 1));
    }
    MacroItemLocation selection = kNothing;
    EXPECT_EQ(ImportMacro(folder.Path() / "missing.mkf", target, selection, importSelected), ImportOutcome::NoSource);
    EXPECT_EQ(Dump(target), kTargetBefore);
}

TEST_F(Transfer, ImportMacroIntoAFullLevelLeavesTheSelectedMacroAlone)
{
    // Root slots 2 up to the last are filled, so the root has no free slot.
    for (int i = 2; i < kMacroSlotsPerParent; ++i)
        Add(target, U16("m" + std::to_string(i)), kNothing, false);
    const std::vector<MacroKey> before = Macros(target);
    const std::filesystem::path file = folder.Path() / "beta.mkf";
    ASSERT_TRUE(ExportMacro(file, source, Loc(0, 1)));
    MacroItemLocation selection = Loc(0, 1);

    // NoRoom leaves the selected macro and every other macro unchanged, rather than overwriting
    // the selected one.
    EXPECT_EQ(ImportMacro(file, target, selection, importSelected), ImportOutcome::NoRoom);

    EXPECT_EQ(selection, Loc(0, 1));
    EXPECT_EQ(Macros(target), before);
}

TEST_F(Transfer, ExportMacroNeedsAMacroSelected)
{
    const std::filesystem::path file = folder.Path() / "x.mkf";
    // A folder, no selection and a free slot cannot be exported as a macro, and no file is written
    // for any of them.
    EXPECT_FALSE(ExportMacro(file, source, Loc(0, 0)));
    EXPECT_FALSE(ExportMacro(file, source, kNothing));
    EXPECT_FALSE(ExportMacro(file, source, Loc(0, 9)));
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_TRUE(ExportMacro(file, source, Loc(1, 0, 0)));
    MacroLibrary reread;
    MacroItemLocation header;
    // The macro file reads back with LoadLibrary, which gives the exported location as the header
    // and a library whose dump equals the whole source's.
    ASSERT_TRUE(LoadLibrary(file, reread, header));
    EXPECT_EQ(header, Loc(1, 0, 0));
    EXPECT_EQ(Dump(reread), Dump(source));
}

} // namespace
} // namespace tarvik
