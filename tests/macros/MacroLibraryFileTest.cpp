/*
 * Tests the macro library's text file, which is written as UTF-16 little-endian with a byte-order
 * mark. The file holds a header with the next key index and a selection location, then one
 * fixed-order block of lines per item. Items are grouped by stage, and each line is indented by
 * one tab per stage. Loading reads lines by position, not by key, and stops at the first malformed
 * line, keeping the items read before it. It skips locations outside the tree and lets a later
 * item replace an earlier one in the same slot. The StartUp tests cover the config-folder wrappers
 * that load into and save from the global stores, and that keep a damaged file's bytes in a .bad
 * copy.
 */
#include "LibraryDump.h"
#include "MacroLibraryFile.h"
#include "MacroStores.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarvik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::TempFolder;

// A stage plus up to three indices; any index not given is zero.
MacroItemLocation Loc(int stage, int i0, int i1 = 0, int i2 = 0)
{
    return {stage, i0, i1, i2};
}

std::u16string Repeat(std::u16string_view text, std::size_t times)
{
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// An "AllAction=" value: `head` followed by zero actions up to 336 slots.
std::u16string Actions(std::u16string_view head)
{
    // Each eight-digit group is one slot, so a 16-character head fills two slots and 334 zero
    // groups follow.
    return std::u16string(head) + Repeat(u"00000000", kMacroActionSlots - head.size() / 8);
}

// The smallest valid header has a counter of 9 and a selection with stage -1.
const std::u16string kHeader =
    u"[MacroLibrary]\nMacroKeyIndex=9\n"
    u"Select Locaton:stage=-1;stage0Index=0;stage1Index=0;stage2Index=0;\n";

// The four item lines, in the order the loader expects. The flags are passed as text, so tests can
// supply odd values.
std::u16string FolderBlock(std::u16string_view name, std::u16string_view location,
                           std::u16string_view isOpen = u"0", std::u16string_view isFolder = u"1")
{
    return std::u16string(u"++++++++MacroItemName=") + std::u16string(name)
        + u"\nMacroItemLocation:" + std::u16string(location) + u"\nMacroItemIsFolder="
        + std::u16string(isFolder) + u"\nMacroItemFolderIsOpen=" + std::u16string(isOpen) + u"\n";
}

// The four item lines plus six macro lines. Loop type 2, loop count 1, one action and one command
// action are fixed here; the caller supplies the key index and the AllAction text.
std::u16string MacroBlock(std::u16string_view name, std::u16string_view location,
                          std::u16string_view index, std::u16string_view allAction)
{
    return std::u16string(u"++++++++MacroItemName=") + std::u16string(name)
        + u"\nMacroItemLocation:" + std::u16string(location)
        + u"\nMacroItemIsFolder=0\nMacroItemFolderIsOpen=0\n"
        + u"MacroKeyIndex=" + std::u16string(index)
        + u"\nMacroKeyLoopType=2\nMacroKeyLoopNum=1\nMacroActionNum=1\nMacroCommandActionNum=1\n"
        + u"AllAction=" + std::u16string(allAction) + u"\n";
}

MacroAction Bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    return MacroAction{{b0, b1, b2, b3}};
}

class LibraryFile : public ::testing::Test {
protected:
    // Each fixture gets its own temporary folder; the default file name is lib.mlf.
    std::filesystem::path File(const char* name = "lib.mlf") const { return folder.Path() / name; }

    void WriteText(const std::u16string& text) const { test::WriteBytes(File(), test::Utf16File(text)); }

    // Checks the FF FE mark, then joins byte pairs low byte first into UTF-16 code units; an odd
    // trailing byte is ignored.
    std::u16string ReadText() const
    {
        const std::string bytes = test::ReadBytes(File());
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
        std::u16string text;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
                                          | static_cast<unsigned char>(bytes[i + 1]) << 8);
        return text;
    }

    TempFolder folder;
};

TEST_F(LibraryFile, IsWrittenLineByLineInTheFixedLayout)
{
    MacroLibrary library;
    MacroItemLocation root = Loc(-1, 0);
    // Add calls take the location by reference. Given a folder's location, they add inside that
    // folder and update the variable to the new item's location, so `sub` and `deep` end up naming
    // Shooter and Reload.
    ASSERT_EQ(library.AddFolder(u"Games", root), AddResult::Added);
    library.ItemAt(root)->isOpen = true;
    MacroItemLocation sub = root;
    ASSERT_EQ(library.AddFolder(u"Shooter", sub), AddResult::Added);
    MacroItemLocation deep = sub;
    ASSERT_EQ(library.AddMacro(u"Reload", deep), AddResult::Added);
    MacroKey& reload = *library.ItemAt(deep)->macro;
    ASSERT_TRUE(reload.InsertAction(0, Bytes(0x52, 0x00, 0x00, 0x00)));
    ASSERT_TRUE(reload.InsertAction(1, Bytes(0x03, 0x00, 0x0A, 0xFF)));
    // Slot 335 is the last slot and lies past the count of two, yet it still appears at the end of
    // AllAction.
    ASSERT_TRUE(reload.SetAction(335, Bytes(0xAB, 0xCD, 0xEF, 0x01)));
    reload.MacroCommandActionNum = 1;
    reload.MacroKeyLoopType = 4;
    reload.MacroKeyLoopNum = 255;
    // A default location adds at the top level, in the next free slot, which here is index 1.
    MacroItemLocation top{};
    ASSERT_EQ(library.AddMacro(u"a=b", top), AddResult::Added);

    // The selection written to the header is the one passed here, not one held by the library.
    ASSERT_TRUE(SaveLibrary(File(), library, Loc(2, 0, 0, 0)));

    // Reload was created first and got key 1, a=b got key 2, and the header counter is 3. Every
    // stage-0 item comes before the stage-1 item, which comes before the stage-2 one. AllAction
    // writes all 336 slots as uppercase hex, and the '=' in the name "a=b" is written unchanged.
    const std::u16string expected =
        u"[MacroLibrary]\n"
        u"MacroKeyIndex=3\n"
        u"Select Locaton:stage=2;stage0Index=0;stage1Index=0;stage2Index=0;\n"
        u"++++++++MacroItemName=Games\n"
        u"MacroItemLocation:stage=0;stage0Index=0;stage1Index=0;stage2Index=0;\n"
        u"MacroItemIsFolder=1\n"
        u"MacroItemFolderIsOpen=1\n"
        u"++++++++MacroItemName=a=b\n"
        u"MacroItemLocation:stage=0;stage0Index=1;stage1Index=0;stage2Index=0;\n"
        u"MacroItemIsFolder=0\n"
        u"MacroItemFolderIsOpen=0\n"
        u"MacroKeyIndex=2\n"
        u"MacroKeyLoopType=2\n"
        u"MacroKeyLoopNum=1\n"
        u"MacroActionNum=0\n"
        u"MacroCommandActionNum=0\n"
        u"AllAction=" + Actions(u"") + u"\n"
        u"\t++++++++MacroItemName=Shooter\n"
        u"\tMacroItemLocation:stage=1;stage0Index=0;stage1Index=0;stage2Index=0;\n"
        u"\tMacroItemIsFolder=1\n"
        u"\tMacroItemFolderIsOpen=0\n"
        u"\t\t++++++++MacroItemName=Reload\n"
        u"\t\tMacroItemLocation:stage=2;stage0Index=0;stage1Index=0;stage2Index=0;\n"
        u"\t\tMacroItemIsFolder=0\n"
        u"\t\tMacroItemFolderIsOpen=0\n"
        u"\t\tMacroKeyIndex=1\n"
        u"\t\tMacroKeyLoopType=4\n"
        u"\t\tMacroKeyLoopNum=255\n"
        u"\t\tMacroActionNum=2\n"
        u"\t\tMacroCommandActionNum=1\n"
        u"\t\tAllAction=52000000" u"03000AFF" + Repeat(u"00000000", 333) + u"ABCDEF01\n";
    EXPECT_EQ(ReadText(), expected);
}

TEST_F(LibraryFile, ReloadsToAnIdenticalTree)
{
    MacroLibrary library;
    // The counter starts at 500, so the test proves the reload restores it rather than a default.
    library.SetNextMacroKeyIndex(500);
    MacroItemLocation games{};
    ASSERT_EQ(library.AddFolder(u"Games", games), AddResult::Added);
    MacroItemLocation tools{};
    ASSERT_EQ(library.AddFolder(u"\u5DE5\u5177", tools), AddResult::Added);
    library.ItemAt(tools)->isOpen = true;
    MacroItemLocation shooter = games;
    ASSERT_EQ(library.AddFolder(u"Shooter", shooter), AddResult::Added);
    library.ItemAt(shooter)->isOpen = true;
    // The long name has 6001 code units, made of many '=' signs followed by a character outside
    // the basic plane, to check that such names survive the file.
    const std::u16string longName = Repeat(u"x=", 3000) + u"\U0001F600";
    for (const std::u16string& name : {std::u16string(u"Reload"), longName}) {
        MacroItemLocation deep = shooter;
        ASSERT_EQ(library.AddMacro(name, deep), AddResult::Added);
        MacroKey& macro = *library.ItemAt(deep)->macro;
        for (std::uint8_t i = 0; i < 200; ++i)
            ASSERT_TRUE(macro.InsertAction(i, Bytes(i, 0x80, static_cast<std::uint8_t>(255 - i), 0x7F)));
        ASSERT_TRUE(macro.RemoveAction(0)); // leaves a stale slot beyond the count
        // The command count is stored as given, not recomputed from the actions, so 99 must come
        // back.
        macro.MacroCommandActionNum = 99;
    }
    MacroItemLocation jump = games;
    ASSERT_EQ(library.AddMacro(u"Jump", jump), AddResult::Added);
    library.ItemAt(jump)->macro->MacroKeyLoopType = 1;
    MacroItemLocation copy{};
    ASSERT_EQ(library.AddMacro(u"Copy", copy), AddResult::Added);

    ASSERT_TRUE(SaveLibrary(File(), library, Loc(1, 0, 1)));
    MacroLibrary reloaded;
    MacroItemLocation header;
    ASSERT_TRUE(LoadLibrary(File(), reloaded, header));

    EXPECT_EQ(header, Loc(1, 0, 1));
    EXPECT_EQ(reloaded.NextMacroKeyIndex(), library.NextMacroKeyIndex());
    EXPECT_EQ(Dump(reloaded), Dump(library));
    EXPECT_EQ(Macros(reloaded), Macros(library));
    // Three folders and four macros.
    EXPECT_EQ(Dump(reloaded).size(), 7u);
    // A second round gives the same bytes.
    const std::string firstBytes = test::ReadBytes(File());
    ASSERT_TRUE(SaveLibrary(File(), reloaded, header));
    EXPECT_EQ(test::ReadBytes(File()), firstBytes);
}

TEST_F(LibraryFile, ItemsBehindAFreeSlotSurviveARoundTrip)
{
    // The item's parent, top-level slot 4, is empty, but the loader keeps the item at its written
    // location anyway.
    WriteText(kHeader + MacroBlock(u"orphan", u"stage=1;stage0Index=4;stage1Index=2;stage2Index=0;", u"3", Actions(u"")));
    MacroLibrary library;
    MacroItemLocation header;
    ASSERT_TRUE(LoadLibrary(File(), library, header));
    ASSERT_TRUE(SaveLibrary(File(), library, header));
    MacroLibrary reloaded;
    ASSERT_TRUE(LoadLibrary(File(), reloaded, header));
    // Dump lines read stage, then the three indices, then the name, then either the key index or
    // the folder markers.
    EXPECT_THAT(Dump(reloaded), ElementsAre("1:4.2.0 orphan #3"));
}

// Whether the load reports success, the Dump lines expected afterwards, and the counter expected
// afterwards.
struct LoadCase {
    const char* name;
    std::u16string text;
    bool complete;
    std::vector<std::string> items;
    std::int32_t counter;
};

class LoadLibraryCases : public LibraryFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadLibraryCases, ReadsUpToTheFirstFault)
{
    const LoadCase& c = GetParam();
    WriteText(c.text);
    MacroLibrary library;
    // The stale macro takes key 40 and moves the counter to 41. Every case expects the stale macro
    // gone, even when the header is wrong, while the counter stays at 41 unless a MacroKeyIndex
    // value was read.
    library.SetNextMacroKeyIndex(40);
    MacroItemLocation stale{};
    ASSERT_EQ(library.AddMacro(u"stale", stale), AddResult::Added);
    MacroItemLocation header;

    EXPECT_EQ(LoadLibrary(File(), library, header), c.complete);
    EXPECT_EQ(Dump(library), c.items);
    EXPECT_EQ(library.NextMacroKeyIndex(), c.counter);
}

// The first two top-level slots, used by the cases that build item blocks.
const std::u16string kRoot0 = u"stage=0;stage0Index=0;stage1Index=0;stage2Index=0;";
const std::u16string kRoot1 = u"stage=0;stage0Index=1;stage1Index=0;stage2Index=0;";

// Header faults leave no items, and block faults keep the blocks before them. The counter is read
// as a signed 32-bit value, so 4294967298, which is 2^32 + 2, becomes 2. Keys are never compared,
// only the line's position and its value. Stage 3, stage -1, a negative index and indices past the
// slots are all skipped. Indices beyond an item's stage are dropped, so F reads as 0:2.0.0. A
// trailing carriage return makes the header line fail.
INSTANTIATE_TEST_SUITE_P(
    MacroLibrary, LoadLibraryCases,
    ::testing::Values(
        LoadCase{"OnlyTheHeaderIsAnEmptyLibrary", kHeader, true, {}, 9},
        LoadCase{"WrongHeaderKeepsTheCounter", u"[macrolibrary]\nMacroKeyIndex=9\n", false, {}, 41},
        LoadCase{"HeaderWithCarriageReturnIsWrong", u"[MacroLibrary]\r\nMacroKeyIndex=9\n", false, {}, 41},
        LoadCase{"EmptyFile", u"", false, {}, 41},
        LoadCase{"CounterWithoutValue", u"[MacroLibrary]\nMacroKeyIndex=\n", false, {}, 41},
        LoadCase{"CounterIsTakenAsWritten", u"[MacroLibrary]\nMacroKeyIndex=-7\n", false, {}, -7},
        LoadCase{"HugeCounterIsTruncated", u"[MacroLibrary]\nMacroKeyIndex=4294967298\n", false, {}, 2},
        LoadCase{"MissingSelectionLine", u"[MacroLibrary]\nMacroKeyIndex=9\n", false, {}, 9},
        LoadCase{"BrokenSelectionLine", u"[MacroLibrary]\nMacroKeyIndex=9\nSelect Locaton:stage=2;\n", false, {}, 9},
        LoadCase{"KeysAreNotLookedAt",
                 u"[MacroLibrary]\nx=9\ny:a=0;b=1;c=2;d=3;\nn=F\nl:a=0;b=0;c=0;d=0;\nf=1\no=1\n",
                 true,
                 {"0:0.0.0 F folder open"},
                 9},
        LoadCase{"NameContainingEqualsSigns", kHeader + FolderBlock(u"a=b=", kRoot0), true, {"0:0.0.0 a=b= folder"}, 9},
        LoadCase{"AnyNonZeroFolderFlagIsAFolder",
                 kHeader + FolderBlock(u"F", kRoot0, u"7", u"-5"),
                 true,
                 {"0:0.0.0 F folder open"},
                 9},
        LoadCase{"NameWithoutValue", kHeader + u"++++++++MacroItemName=\n", false, {}, 9},
        LoadCase{"BlankLineBetweenBlocks",
                 kHeader + FolderBlock(u"A", kRoot0) + u"\n" + FolderBlock(u"B", kRoot1),
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{"TruncatedAfterTheLocation",
                 kHeader + FolderBlock(u"A", kRoot0) + u"++++++++MacroItemName=B\nMacroItemLocation:" + kRoot1 + u"\n",
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{"TruncatedInsideTheMacroFields",
                 kHeader + FolderBlock(u"A", kRoot0) + MacroBlock(u"B", kRoot1, u"1", Actions(u"")).substr(0, 150),
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{"BrokenItemLocation",
                 kHeader + FolderBlock(u"A", kRoot0) + FolderBlock(u"B", u"stage=0;stage0Index=1;"),
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{"ActionsOneDigitShort",
                 kHeader + FolderBlock(u"A", kRoot0) + MacroBlock(u"B", kRoot1, u"1", Actions(u"").substr(1)),
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{"ActionsOneDigitLong",
                 kHeader + FolderBlock(u"A", kRoot0) + MacroBlock(u"B", kRoot1, u"1", Actions(u"") + u"0"),
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{"ActionsMissing",
                 kHeader + FolderBlock(u"A", kRoot0) + MacroBlock(u"B", kRoot1, u"1", u""),
                 false,
                 {"0:0.0.0 A folder"},
                 9},
        LoadCase{
            "LocationsOutsideTheTreeAreSkipped",
            kHeader + FolderBlock(u"A", u"stage=3;stage0Index=0;stage1Index=0;stage2Index=0;")
                + FolderBlock(u"B", u"stage=0;stage0Index=60;stage1Index=0;stage2Index=0;")
                + FolderBlock(u"C", u"stage=1;stage0Index=0;stage1Index=-1;stage2Index=0;")
                + FolderBlock(u"D", u"stage=-1;stage0Index=0;stage1Index=0;stage2Index=0;")
                + MacroBlock(u"E", u"stage=2;stage0Index=99999999999;stage1Index=0;stage2Index=0;", u"1", Actions(u""))
                + FolderBlock(u"F", u"stage=0;stage0Index=2;stage1Index=77;stage2Index=-3;"),
            true,
            {"0:2.0.0 F folder"},
            9},
        LoadCase{"ALaterItemOverwritesTheSlot",
                 kHeader + FolderBlock(u"A", kRoot0) + MacroBlock(u"B", kRoot0, u"4", Actions(u"")),
                 true,
                 {"0:0.0.0 B #4"},
                 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryFile, MacroFieldsAreReadByPositionAndTruncatedToTheirWidth)
{
    // The keys a to f are arbitrary, since only position counts. Folder flag 0 makes this a macro
    // and its open flag is dropped. The key index 4000000000 fits in 32 unsigned bits. Loop type
    // 258 and command count 300 are truncated to a byte, giving 2 and 44, and loop count -1
    // becomes 255. An action count of 400 is capped at 336. The second action group shows that
    // malformed hex pairs still load, with the bytes checked below.
    WriteText(kHeader + u"++++++++MacroItemName=M\nMacroItemLocation:" + kRoot0
              + u"\nMacroItemIsFolder=0\nMacroItemFolderIsOpen=1\n"
                u"a=4000000000\nb=258\nc=-1\nd=400\ne=300\nf="
              + Actions(u"0a0B0cFF-1 1zz1G") + u"\n");
    MacroLibrary library;
    MacroItemLocation header;
    ASSERT_TRUE(LoadLibrary(File(), library, header));
    const MacroItem* item = library.ItemAt(Loc(0, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isFolder);
    EXPECT_FALSE(item->isOpen);
    const MacroKey& macro = *item->macro;
    EXPECT_EQ(macro.name, u"M");
    EXPECT_EQ(macro.MacroKeyIndex, 4000000000u);
    EXPECT_EQ(macro.MacroKeyLoopType, 2);
    EXPECT_EQ(macro.MacroKeyLoopNum, 255);
    EXPECT_EQ(macro.MacroActionNum(), kMacroActionSlots);
    EXPECT_EQ(macro.MacroCommandActionNum, 44);
    EXPECT_EQ(macro.Action(0), Bytes(0x0A, 0x0B, 0x0C, 0xFF));
    EXPECT_EQ(macro.Action(1), Bytes(0xFF, 0x01, 0x00, 0x01));
}

TEST_F(LibraryFile, HeaderLocationIsReportedAsWritten)
{
    // The header location is reported as written even though nothing in the library lies there.
    WriteText(u"[MacroLibrary]\nMacroKeyIndex=1\nSelect Locaton:stage=2;stage0Index=3;stage1Index=0;stage2Index=7;\n");
    MacroLibrary library;
    MacroItemLocation header;
    ASSERT_TRUE(LoadLibrary(File(), library, header));
    EXPECT_EQ(header, Loc(2, 3, 0, 7));

    // Reusing the same variable shows that each load overwrites it.
    WriteText(kHeader);
    ASSERT_TRUE(LoadLibrary(File(), library, header));
    EXPECT_EQ(header, Loc(-1, 0, 0, 0));
}

TEST_F(LibraryFile, AMissingFileLeavesTheLibraryUntouched)
{
    MacroLibrary library;
    MacroItemLocation location{};
    ASSERT_EQ(library.AddMacro(u"kept", location), AddResult::Added);
    MacroItemLocation header = Loc(0, 5);
    // A missing file fails before the library or the header is touched, unlike an existing bad
    // file, whose load empties the tree.
    EXPECT_FALSE(LoadLibrary(File("missing.mlf"), library, header));
    EXPECT_THAT(Dump(library), ElementsAre("0:0.0.0 kept #1"));
    EXPECT_EQ(header, Loc(0, 5));
}

TEST_F(LibraryFile, SavingIntoAMissingFolderFailsAndCreatesNothing)
{
    MacroLibrary library;
    // The save fails rather than creating the missing parent folder.
    EXPECT_FALSE(SaveLibrary(folder.Path() / "absent" / "lib.mlf", library, MacroItemLocation{}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "absent"));
}

TEST_F(LibraryFile, AMacroItemWithoutAMacroIsWrittenReadably)
{
    MacroLibrary library;
    // Placed directly, the item is neither a folder nor given a macro. It must still be saved as a
    // complete block: it reloads with key 0, and the folder after it still loads.
    MacroItem bare;
    bare.name = u"bare";
    ASSERT_TRUE(library.PlaceItem(Loc(0, 0), std::move(bare)));
    MacroItem folder;
    folder.name = u"after";
    folder.isFolder = true;
    ASSERT_TRUE(library.PlaceItem(Loc(0, 1), std::move(folder)));
    ASSERT_TRUE(SaveLibrary(File(), library, MacroItemLocation{}));
    MacroLibrary reloaded;
    MacroItemLocation header;
    ASSERT_TRUE(LoadLibrary(File(), reloaded, header));
    EXPECT_THAT(Dump(reloaded), ElementsAre("0:0.0.0 bare #0", "0:1.0.0 after folder"));
}

class StartUp : public LibraryFile {
protected:
    // Clearing the global stores before and after each test keeps the shared library, selection
    // and import location from carrying over between tests.
    void SetUp() override { ResetMacroStores(); }
    void TearDown() override { ResetMacroStores(); }
};

TEST_F(StartUp, AMissingLibraryFileLeavesTheLibraryEmpty)
{
    EXPECT_FALSE(LoadMacroLibraryFile(folder.Path()));
    EXPECT_THAT(Dump(TheMacroLibrary()), IsEmpty());
    // After the reset the counter is 1, and a failed load leaves it there.
    EXPECT_EQ(TheMacroLibrary().NextMacroKeyIndex(), 1);
}

TEST_F(StartUp, ReadsTheLibraryFileOfTheConfigFolderAndKeepsTheSelection)
{
    SelectedMacroLocation() = Loc(0, 0);
    test::WriteBytes(folder.Path() / "MacroLibraryFile.mlf",
                     test::Utf16File(u"[MacroLibrary]\nMacroKeyIndex=5\n"
                                     u"Select Locaton:stage=0;stage0Index=0;stage1Index=0;stage2Index=0;\n"
                                     + FolderBlock(u"F", kRoot0)));
    EXPECT_TRUE(LoadMacroLibraryFile(folder.Path()));
    EXPECT_THAT(Dump(TheMacroLibrary()), ElementsAre("0:0.0.0 F folder"));
    EXPECT_EQ(TheMacroLibrary().NextMacroKeyIndex(), 5);
    // A selection set before the load is kept rather than replaced by the file's header location.
    EXPECT_EQ(SelectedMacroLocation(), Loc(0, 0));
    EXPECT_EQ(ImportSelectedLocation(), MacroItemLocation{});
}

TEST_F(StartUp, ADamagedLibraryFileIsKeptAsBadWhatCouldBeReadIsLoadedAndTheFileStays)
{
    const std::string damaged = test::Utf16File(u"[MacroLibrary]\nMacroKeyIndex=5\n"
                                                u"Select Locaton:stage=0;stage0Index=0;stage1Index=0;stage2Index=0;\n"
                                                + FolderBlock(u"F", kRoot0) + u"++++++++MacroItemName=cut\n");
    test::WriteBytes(folder.Path() / "MacroLibraryFile.mlf", damaged);
    // The load stops at the cut block and keeps folder F. The damaged bytes are copied to a .bad
    // file, and the original file is left in place.
    EXPECT_FALSE(LoadMacroLibraryFile(folder.Path()));
    EXPECT_THAT(Dump(TheMacroLibrary()), ElementsAre("0:0.0.0 F folder"));
    EXPECT_EQ(test::ReadBytes(folder.Path() / "MacroLibraryFile.mlf.bad"), damaged);
    EXPECT_EQ(test::ReadBytes(folder.Path() / "MacroLibraryFile.mlf"), damaged);

    // The manager's save writes the library whole; the damaged bytes stay in the .bad copy.
    ASSERT_TRUE(SaveMacroLibraryFile(folder.Path()));
    ResetMacroStores();
    EXPECT_TRUE(LoadMacroLibraryFile(folder.Path()));
    // A later save and load leave the .bad copy untouched.
    EXPECT_EQ(test::ReadBytes(folder.Path() / "MacroLibraryFile.mlf.bad"), damaged);
}

TEST_F(StartUp, TheManagersSaveWritesNoSelection)
{
    MacroItemLocation location{};
    ASSERT_EQ(TheMacroLibrary().AddMacro(u"m", location), AddResult::Added);
    SelectedMacroLocation() = location;
    ASSERT_TRUE(SaveMacroLibraryFile(folder.Path()));
    ResetMacroStores();
    // The header is preset to a non-default value, so the check below shows the load overwrote it.
    MacroItemLocation header = Loc(0, 9);
    ASSERT_TRUE(LoadLibrary(MacroLibraryPath(folder.Path()), TheMacroLibrary(), header));
    // A selection was set before saving, yet the header comes back as the default location.
    EXPECT_EQ(header, MacroItemLocation{});
    EXPECT_THAT(Dump(TheMacroLibrary()), ElementsAre("0:0.0.0 m #1"));
}

} // namespace
} // namespace tarvik
