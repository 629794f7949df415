/*
 * Exercises the macro manager dialog on the headless host. Each test seeds the shared macro
 * library with AddFolder, AddMacro and Fill, then runs the manager through Run with a script that
 * clicks rows, buttons and menus at fixed rectangles. Afterwards it reads the library back from
 * its file with SavedLibrary or SavedMacro. Dialogs the manager opens inside a click, such as
 * names, questions, notices and the key and delay editors, are answered by scripts armed
 * beforehand with the Expect helpers. Recording is driven through the platform keyboard hook and
 * host.Advance, which moves the clock that recorded delays are measured on.
 */
#include "MacroWindowFixture.h"

#include "dialogs/macros/CMacroManagerDlg.h"
#include "dialogs/macros/CMacroTextFieldDlg.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "macros/MacroLibraryFile.h"
#include "platform/VirtualKeys.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CEditShowList.h"
#include "ui/controls/CImageShowList.h"
#include "ui/controls/CVScrollBar.h"
#include "ui/controls/RadioGroups.h"
#include "ui/controls/SelectionWords.h"
#include "ui/popups/PopupConstants.h"

#include <fstream>

namespace tarvik::test {
namespace {

// Control rectangles in manager window coordinates, used by Click to press its buttons and check
// boxes.
constexpr Rect kClose{505, 3, 520, 18};
constexpr Rect kRecord{370, 53, 460, 71};
constexpr Rect kRecordDelays{370, 86, 381, 97};
constexpr Rect kLoopWhileHeld{368, 113, 383, 128};
constexpr Rect kLoopCount{368, 169, 383, 184};
constexpr Rect kInsertMenu{370, 250, 487, 264};
constexpr Rect kNewMacro{24, 333, 89, 356};
constexpr Rect kDeleteItem{104, 333, 169, 356};
constexpr Rect kEditAction{189, 333, 254, 356};
constexpr Rect kDeleteAction{269, 333, 334, 356};
constexpr Rect kOk{367, 333, 432, 356};
constexpr Rect kCancel{444, 333, 509, 356};

// Fill builds macros from these two actions: a press of A and a 10 ms delay.
constexpr MacroAction kKeyA{{0x41, 0x00, 0, 0}};
constexpr MacroAction kDelay10{{0x03, 0x00, 0x00, 0x0A}};

// Narrows each UTF-16 unit to a char, which is correct only for ASCII names, the only kind this
// file compares this way.
std::string Ascii(const std::u16string& text) { return {text.begin(), text.end()}; }

// The bytes of a text file as the program writes them: FF FE, then UTF-16LE.
std::string Utf16File(const std::u16string& text)
{
    // The byte-order mark FF FE comes first, then each unit low byte first, so u"A" becomes FF FE
    // 41 00.
    std::string bytes{'\xFF', '\xFE'};
    for (const char16_t unit : text) {
        bytes.push_back(char(unit & 0xFF));
        bytes.push_back(char(unit >> 8));
    }
    return bytes;
}

// The actions as "A+" (press), "A-" (release), "L+" for the left button, and "120ms".
std::vector<std::string> Describe(const MacroKey& macro)
{
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < macro.MacroActionNum(); ++i) {
        const MacroAction a = macro.Action(i);
        // Codes below 8 are treated as delays whose milliseconds sit big-endian in bytes 1 to 3,
        // so 03 00 00 0A reads as "10ms".
        if (a.bytes[0] < 8) {
            out.push_back(std::to_string(a.bytes[1] << 16 | a.bytes[2] << 8 | a.bytes[3]) + "ms");
            continue;
        }
        // 0xE0 and 0xE1 print as L and R, and any other code prints as its own character; bit 0x80
        // of byte 1 marks a release with "-".
        const char name = a.bytes[0] == 0xE0 ? 'L' : a.bytes[0] == 0xE1 ? 'R' : char(a.bytes[0]);
        out.push_back(std::string(1, name) + (a.bytes[1] & 0x80 ? "-" : "+"));
    }
    return out;
}

// Opens a CMacroManagerDlg over the fixture's config folder and profile, and adds helpers that
// click rows and menus and read back the saved library.
struct MacroManagerTest : MacroWindowFixture {
    // Opens the manager and runs `script` in it; a manager the script left open is closed as the
    // desktop closes a window. Returns whether the manager wrote the library file.
    bool Run(const std::function<void(CMacroManagerDlg&, WindowId)>& script,
             const std::filesystem::path& folder = {})
    {
        // An empty folder argument means the fixture's config folder; AFailedSaveIsReported passes
        // a missing one to make the save fail.
        CMacroManagerDlg manager(platform, kNoWindow, folder.empty() ? configFolder : folder, profile);
        ExpectDialog([&](WindowId w) {
            script(manager, w);
            // A manager still running after the script is closed as the desktop would close it, so
            // that DoModal below can return.
            if (host.ActiveModalRuns() > 0) {
                host.PostClose(w);
                host.ProcessPending();
            }
        });
        manager.DoModal();
        // Every dialog the manager opened, the manager included, must be gone from the open-dialog
        // table once DoModal returns.
        EXPECT_EQ(OpenDialogs().Count(), 0);
        return manager.LibrarySaved();
    }
    // Select clicks a tree row; a row past the last one, such as 10 in the tests below, leaves
    // nothing selected.
    void Select(WindowId w, int row) { Click(w, ManagerTreeRow(row)); }
    void SelectAction(WindowId w, int row) { Click(w, ActionRow(row)); }
    void Insert(CMacroManagerDlg& manager, WindowId w, int code)
    {
        // The Insert menu opens from its button, and ChooseFromMenu then answers the popup in the
        // insert-menu slot with the given code.
        Click(w, kInsertMenu);
        ChooseFromMenu(manager, kInsertMenuSlot, code);
    }
    void ListCommand(CMacroManagerDlg& manager, WindowId w, int row, int code)
    {
        // The command acts on the right-clicked row: row 2 is exported below without a prior
        // Select, and row 10 means no item.
        host.RightClick(w, Centre(ManagerTreeRow(row)));
        ChooseFromMenu(manager, kMacroListMenuSlot, code);
    }
    // The library as the manager left it in its file.
    std::vector<std::string> SavedLibrary()
    {
        MacroLibrary saved;
        MacroItemLocation header;
        EXPECT_TRUE(LoadLibrary(MacroLibraryPath(configFolder), saved, header));
        // A library the manager wrote is expected to carry no selection in its header, matching
        // the selection the manager clears on close.
        EXPECT_EQ(header.stage, kNoMacroStage);
        return Dump(saved);
    }
    MacroKey SavedMacro(const MacroItemLocation& location)
    {
        MacroLibrary saved;
        MacroItemLocation header;
        EXPECT_TRUE(LoadLibrary(MacroLibraryPath(configFolder), saved, header));
        const MacroItem* item = saved.ItemAt(location);
        // A missing location or a folder yields an empty MacroKey, so comparisons fail without
        // dereferencing null.
        return item != nullptr && item->macro ? *item->macro : MacroKey{};
    }
    // A macro of `actions` actions, the first `commands` of them key presses, the rest delays.
    void Fill(const MacroItemLocation& location, std::size_t actions, std::size_t commands)
    {
        // Each action goes in at index i, so the key presses come first and the delays after them.
        MacroKey& macro = MacroAt(location);
        for (std::size_t i = 0; i < actions; ++i)
            ASSERT_TRUE(macro.InsertAction(i, i < commands ? kKeyA : kDelay10));
        // The command count is set by hand to the number of presses, because the limit cases vary
        // it apart from the action count.
        macro.MacroCommandActionNum = std::uint8_t(commands);
    }
    static CEditShowList& Tree(CMacroManagerDlg& m)
    {
        // The static_cast assumes that the control found under each id has that type; nothing
        // checks it.
        return *static_cast<CEditShowList*>(m.FindControl(ControlId::TreeList));
    }
    static CImageShowList& Actions(CMacroManagerDlg& m)
    {
        return *static_cast<CImageShowList*>(m.FindControl(ControlId::ActionList));
    }
};

TEST_F(MacroManagerTest, OpensWithFoldersClosedNothingSelectedAndClosesSaved)
{
    const MacroItemLocation folder = AddFolder(u"F");
    AddMacro(u"m1", folder);
    const MacroItemLocation macro = AddMacro(u"M");
    // The folder is marked open and a macro is selected before the run, so the test can show that
    // the manager resets both when it opens.
    TheMacroLibrary().ItemAt(folder)->isOpen = true;
    SelectedMacroLocation() = macro;
    // A bit set in radio group E before the run must be cleared when the manager opens.
    RadioSelectionMask() |= 0x4000;
    const bool saved = Run([&](CMacroManagerDlg& m, WindowId w) {
        EXPECT_EQ(OpenDialogs().At(0), w);
        EXPECT_EQ(TheMacroLibrary().VisibleRowCount(), 2) << "folders closed";
        EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage);
        EXPECT_EQ(m.CurrentMacro(), nullptr);
        EXPECT_EQ(RadioSelectionMask() & kRadioGroupE, 0u);
        // The repeat count field is hidden by moving it far to the right, so its left edge tells
        // whether it is shown.
        EXPECT_GE(FieldOf(m.RepeatCountField()).GetRect().left, 1000) << "the repeat count starts hidden";
        Select(w, 1);
        EXPECT_EQ(m.CurrentMacro(), &MacroAt(macro));
        EXPECT_EQ(RadioSelectionMask() & kRadioGroupE, 0x8000u) << "a new macro repeats a number of times";
        EXPECT_EQ(FieldOf(m.RepeatCountField()).GetRect().left, 392);
        EXPECT_EQ(FieldOf(m.RepeatCountField()).Text(), u"1");
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage);
    // Macro indexes follow the order in which macros were added: m1 came first and got #1, and M
    // got #2.
    EXPECT_EQ(SavedLibrary(), (std::vector<std::string>{"0:0.0.0 F folder", "0:1.0.0 M #2", "1:0.0.0 m1 #1"}));
}

// Without a pointer: every stop is named, the arrows choose in the library's tree as a click on
// the row does, and while recording Tab is a key to record, not a move of the focus.
TEST_F(MacroManagerTest, TheKeyboardWorksTheTreeAndRecordingKeepsItsKeys)
{
    AddMacro(u"m0");
    const MacroItemLocation second = AddMacro(u"m1");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        for (const AccessibleElement& element : m.AccessibleElements())
            EXPECT_TRUE(!element.states.focusable || !element.name.empty())
                << "a control at " << element.rect.left << "," << element.rect.top;

        // Tab walks the focus through the stops; forty presses is a bound, so a tree that never
        // takes focus fails the asserts below instead of looping.
        for (int step = 0; step < 40 && !(m.FocusedControl() && m.FocusedControl()->Role() == AccessibleRole::Tree); ++step)
            host.KeyDown(w, VirtualKey::Tab);
        ASSERT_NE(m.FocusedControl(), nullptr);
        ASSERT_EQ(m.FocusedControl()->Role(), AccessibleRole::Tree);
        // From the unselected tree, two Downs land on the second macro and make it current, as a
        // click on its row would.
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Down));
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Down));
        EXPECT_EQ(m.CurrentMacro(), &MacroAt(second));
        EXPECT_EQ(m.FocusedControl()->AccessibleValue(), u"m1");

        Click(w, kRecord);
        const CControlBase* focused = m.FocusedControl();
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Tab));
        EXPECT_EQ(m.FocusedControl(), focused);
        // A second click on Record ends the recording so the run can close normally.
        Click(w, kRecord);
    });
}

TEST_F(MacroManagerTest, NewItemsGoWhereTheSelectionSays)
{
    // Rows: F (root folder), M (root macro); F opened shows S (its sub-folder) as row 1.
    struct Case {
        const char* name;
        bool openF;
        int selectRow; // -1: nothing
        int command;   // a menu code, or -1 for the new-macro button
        std::vector<std::string> added;
    } const cases[] = {
        {"macro, nothing selected", false, -1, -1, {"0:2.0.0 N #3"}},
        {"macro, a macro selected", false, 1, -1, {"0:2.0.0 N #3"}},
        {"macro, a root folder selected", false, 0, ListCommand::NewMacro, {"1:0.2.0 N #3"}},
        {"macro, a sub-folder selected", true, 1, ListCommand::NewMacro, {"2:0.0.0 N #3"}},
        {"folder, a root folder selected", false, 0, ListCommand::NewFolder, {"1:0.2.0 N folder"}},
        {"folder, a sub-folder selected", true, 1, ListCommand::NewFolder, {}},
        {"folder, nothing selected", false, -1, ListCommand::NewFolder, {"0:2.0.0 N folder"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the same library: F with S and x inside, and M at the root.
        ResetMacroStores();
        const MacroItemLocation f = AddFolder(u"F");
        AddFolder(u"S", f);
        AddMacro(u"M");
        AddMacro(u"x", f);
        const std::vector<std::string> before = Dump(TheMacroLibrary());
        Run([&](CMacroManagerDlg& m, WindowId w) {
            // Double-clicking F opens it, so S shows as row 1 and M moves down.
            if (c.openF)
                host.DoubleClick(w, Centre(ManagerTreeRow(0)));
            if (c.selectRow >= 0)
                Select(w, c.selectRow);
            else
                Select(w, 10);
            // The name dialog that opens for the new item is answered with N.
            ExpectTyping(u"N");
            if (c.command < 0)
                Click(w, kNewMacro);
            else
                ListCommand(m, w, c.selectRow >= 0 ? c.selectRow : 10, c.command);
            if (!c.added.empty()) {
                // After an add, the tree's selected row must be the row of the newly selected
                // location, and that row must exist.
                EXPECT_EQ(Tree(m).selectedRow, TheMacroLibrary().RowOfLocation(SelectedMacroLocation())) << c.name;
                EXPECT_GE(Tree(m).selectedRow, 0) << c.name;
            }
        });
        std::vector<std::string> added;
        // Only lines that are new and carry the name N count as added, so the seeded items never
        // match.
        for (const std::string& line : SavedLibrary()) {
            if (std::find(before.begin(), before.end(), line) == before.end() &&
                line.find(" N") != std::string::npos)
                added.push_back(line);
        }
        // An empty expectation, as for a folder inside a sub-folder, means the manager added
        // nothing.
        EXPECT_EQ(added, c.added) << c.name;
    }
}

TEST_F(MacroManagerTest, EmptyAndTakenNamesAreRefused)
{
    AddMacro(u"Taken");
    const MacroItemLocation other = AddMacro(u"Other");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        // Each ExpectTyping answers the next name dialog and each ExpectNotice the refusal after
        // it; a refused name leaves the library unchanged.
        ExpectTyping(u"");
        ExpectNotice();
        Click(w, kNewMacro);
        ExpectTyping(u"Taken");
        ExpectNotice();
        Click(w, kNewMacro);
        // Renaming Other to its sibling's name, and to nothing.
        ExpectTyping(u"Taken");
        ExpectNotice();
        ListCommand(m, w, 1, ListCommand::Rename);
        ExpectTyping(u"");
        ExpectNotice();
        ListCommand(m, w, 1, ListCommand::Rename);
        // The line break is dropped, so Other is saved as Renamed.
        ExpectTyping(u"Renamed\r\n");
        ListCommand(m, w, 1, ListCommand::Rename);
    });
    // The order shows one notice text for an empty name and another for a taken one, the same for
    // new macros and for renames.
    EXPECT_EQ(notices, (std::vector<std::u16string>{TestText(242), TestText(241), TestText(241), TestText(242)}));
    EXPECT_EQ(SavedLibrary(), (std::vector<std::string>{"0:0.0.0 Taken #1", "0:1.0.0 Renamed #2"}));
    EXPECT_EQ(MacroAt(other).name, u"Renamed");
}

TEST_F(MacroManagerTest, InsertedClicksKeepTheLimits)
{
    struct Case {
        const char* name;
        std::size_t actions;
        std::size_t commands;
        bool inserted;
    } const cases[] = {
        {"166 commands", 200, 166, true},
        {"167 commands", 200, 167, false},
        {"333 actions", 333, 10, true},
        {"334 actions", 334, 10, false},
        {"336 actions", 336, 10, false},
    };
    for (const Case& c : cases) {
        ResetMacroStores();
        notices.clear();
        const MacroItemLocation macro = AddMacro(u"M");
        // A click adds three actions, press, delay and release, two of them commands. So 166 + 2 =
        // 168 commands and 333 + 3 = 336 actions fit, while 167 + 2 and 334 + 3 do not.
        Fill(macro, c.actions, c.commands);
        Run([&](CMacroManagerDlg& m, WindowId w) {
            Select(w, 0);
            // A refused insert is expected to show exactly one notice and leave the macro as it
            // was.
            if (!c.inserted)
                ExpectNotice();
            // No action row is selected, so an accepted click goes to the end of the macro.
            Insert(m, w, InsertCode::RightClick);
        });
        const MacroKey saved = SavedMacro(macro);
        EXPECT_EQ(saved.MacroActionNum(), c.inserted ? c.actions + 3 : c.actions) << c.name;
        EXPECT_EQ(saved.MacroCommandActionNum, c.inserted ? c.commands + 2 : c.commands) << c.name;
        EXPECT_EQ(notices, c.inserted ? std::vector<std::u16string>{} : std::vector{TestText(237)}) << c.name;
        if (c.inserted) {
            EXPECT_EQ(Describe(saved).back(), "R-") << c.name << ": at the end with nothing selected";
        }
    }
}

TEST_F(MacroManagerTest, InsertingGoesAfterTheSelectedActionAndSelectsIt)
{
    const MacroItemLocation macro = AddMacro(u"M");
    Fill(macro, 2, 2);
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        // With A+ A+ and row 0 selected, the click goes into rows 1 to 3, and its release, row 3,
        // becomes selected.
        SelectAction(w, 0);
        Insert(m, w, InsertCode::LeftClick);
        EXPECT_EQ(Actions(m).selectedRow, 3);
        // A key: the editor starts on A; B pressed there makes the stroke B.
        ExpectKeys({'B'});
        // The key stroke follows in rows 4 to 6 and again selects its release.
        Insert(m, w, InsertCode::Key);
        EXPECT_EQ(Actions(m).selectedRow, 6);
        // A delay after a key: a new one, 100 ms unless edited.
        ExpectDialog([&](WindowId editor) {
            auto* dialog = dynamic_cast<CMacroTextFieldDlg*>(host.HandlerOf(editor));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->FieldText(), u"100");
            FieldOf(dialog->Field()).Replace(u"250");
            host.KeyDown(editor, VirtualKey::Return);
        });
        // A delay after a key is a new action at row 7; the editor starts at 100 and is set to
        // 250.
        Insert(m, w, InsertCode::Delay);
        EXPECT_EQ(Actions(m).selectedRow, 7);
        // Another delay right after it edits that one.
        ExpectTyping(u"300");
        // With the delay at row 7 selected, a second Delay edits it to 300 instead of adding
        // another, so only one delay remains there.
        Insert(m, w, InsertCode::Delay);
    });
    EXPECT_EQ(Describe(SavedMacro(macro)),
              (std::vector<std::string>{"A+", "L+", "50ms", "L-", "B+", "50ms", "B-", "300ms", "A+"}));
    // The commands are A+, L+, L-, B+, B- and A+; the delays are not counted.
    EXPECT_EQ(SavedMacro(macro).MacroCommandActionNum, 6);
}

TEST_F(MacroManagerTest, CancellingAnInsertLeavesTheUsersActions)
{
    struct Case {
        const char* name;
        std::size_t actions;
        int code;
        int selectAction;
        bool editorOpens;
        bool notice;
    } const cases[] = {
        {"key, cancelled", 3, InsertCode::Key, 0, true, false},
        {"delay, cancelled", 3, InsertCode::Delay, 0, true, false},
        {"delay after a delay, cancelled", 3, InsertCode::Delay, 1, true, false},
        {"delay into a full macro", 336, InsertCode::Delay, 0, false, true},
        {"key into a full macro", 336, InsertCode::Key, 0, false, true},
    };
    for (const Case& c : cases) {
        ResetMacroStores();
        notices.clear();
        const MacroItemLocation macro = AddMacro(u"M");
        // One key press and the rest delays; at 336 actions the macro is full, so no editor opens
        // and a notice comes instead.
        Fill(macro, c.actions, 1);
        const MacroKey before = MacroAt(macro);
        Run([&](CMacroManagerDlg& m, WindowId w) {
            Select(w, 0);
            // Row 1 is a delay, so in the third case Delay opens the editor on that existing
            // delay.
            SelectAction(w, c.selectAction);
            if (c.editorOpens && c.code == InsertCode::Key)
                ExpectKeys({'Q'}, false);
            else if (c.editorOpens)
                ExpectTyping(u"999", false);
            if (c.notice)
                ExpectNotice();
            Insert(m, w, c.code);
        });
        // Whether the editor was cancelled or the insert refused for room, the saved macro equals
        // the copy taken before the run.
        EXPECT_EQ(SavedMacro(macro), before) << c.name;
        EXPECT_EQ(notices.size(), c.notice ? 1u : 0u) << c.name;
    }
}

TEST_F(MacroManagerTest, InsertingNeedsAMacro)
{
    AddFolder(u"F");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        ExpectNotice();
        // Inserting is refused with the same notice both with nothing selected and with only the
        // folder selected.
        Insert(m, w, InsertCode::LeftClick);
        Select(w, 0);
        ExpectNotice();
        Insert(m, w, InsertCode::Delay);
    });
    EXPECT_EQ(notices, (std::vector<std::u16string>{TestText(236), TestText(236)}));
}

TEST_F(MacroManagerTest, ActionsAreEditedByTheirKind)
{
    const MacroItemLocation macro = AddMacro(u"M");
    MacroKey& m0 = MacroAt(macro);
    const MacroAction move{{0xE5, 0x00, 0x00, 0x05}};
    for (const MacroAction& a : {kKeyA, kDelay10, move, MacroAction{{0x41, 0x80, 0, 0}}})
        ASSERT_TRUE(m0.InsertAction(m0.MacroActionNum(), a));
    // Three commands: the press, the movement and the release; the delay is not counted.
    m0.MacroCommandActionNum = 3;
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        ExpectTyping(u"75");
        // Double-clicking the delay opens the delay editor, which is answered with 75.
        host.DoubleClick(w, Centre(ActionRow(1)));
        ExpectKeys({'Z'});
        SelectAction(w, 3);
        // Edit on the release of A opens the key editor; Z replaces A both in that release and in
        // its matching press at row 0.
        Click(w, kEditAction);
        // A movement has no editor: nothing opens.
        host.DoubleClick(w, Centre(ActionRow(2)));
        EXPECT_EQ(m.CurrentMacro()->Action(2), (MacroAction{{0xE5, 0x00, 0x00, 0x05}}));
    });
    EXPECT_EQ(Describe(SavedMacro(macro))[1], "75ms");
    EXPECT_EQ(SavedMacro(macro).Action(3), (MacroAction{{0x5A, 0x80, 0, 0}})) << "the release stays a release";
    EXPECT_EQ(SavedMacro(macro).Action(0), (MacroAction{{0x5A, 0x00, 0, 0}})) << "the press of A went with its release";
}

TEST_F(MacroManagerTest, DeletingActionsCountsOnlyKeysAndMovesTheSelection)
{
    const MacroItemLocation macro = AddMacro(u"M");
    Fill(macro, 4, 2); // A+ A+ 10ms 10ms
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        SelectAction(w, 3);
        Click(w, kDeleteAction); // a delay: the command count stays
        // Row 3 was a delay, so the command count stays at 2.
        EXPECT_EQ(m.CurrentMacro()->MacroCommandActionNum, 2);
        EXPECT_EQ(Actions(m).selectedRow, 2) << "the last row went: the one above is selected";
        SelectAction(w, 0);
        // Deleting the key at row 0 lowers the command count, and row 0, now the other A+, stays
        // selected.
        Click(w, kDeleteAction);
        EXPECT_EQ(m.CurrentMacro()->MacroCommandActionNum, 1);
        EXPECT_EQ(Actions(m).selectedRow, 0);
    });
    EXPECT_EQ(Describe(SavedMacro(macro)), (std::vector<std::string>{"A+", "10ms"}));
}

TEST_F(MacroManagerTest, DeletingAnItemIsConfirmedAndRefusedWhileAButtonUsesIt)
{
    struct Case {
        const char* name;
        int row; // -1: nothing selected
        unsigned answer; // how the question is answered
        bool buttonUsesMacro;
        std::vector<std::u16string> notices;
        bool deleted;
    } const cases[] = {
        {"nothing selected", -1, DialogControlId::Ok, false, {TestText(233)}, false},
        {"cancelled", 0, DialogControlId::Cancel, false, {TestText(232)}, false},
        {"closed", 0, DialogControlId::Close, false, {TestText(232)}, false},
        {"a folder with a button's macro", 0, DialogControlId::Ok, true, {TestText(232), TestText(257)}, false},
        {"a folder nobody uses", 0, DialogControlId::Ok, false, {TestText(232)}, true},
    };
    for (const Case& c : cases) {
        ResetMacroStores();
        notices.clear();
        // The profile is reset in each case so that a button set in an earlier case cannot block
        // the delete.
        profile = ProfileSettings{};
        const MacroItemLocation folder = AddFolder(u"F");
        const MacroItemLocation used = AddMacro(u"m", folder);
        AddMacro(u"Other");
        if (c.buttonUsesMacro) {
            // Button 1 gets a value and the index of the macro inside F, so deleting F would
            // remove a macro the button uses.
            profile.buttons[1].Value = {0x90, 0x21, 0x00};
            profile.buttons[1].MacroKeyIndex = MacroAt(used).MacroKeyIndex;
        }
        Run([&](CMacroManagerDlg& m, WindowId w) {
            // Row 0 is F, and row 10 selects nothing.
            Select(w, c.row >= 0 ? c.row : 10);
            if (c.row >= 0)
                ExpectQuestion(c.answer);
            else
                ExpectNotice();
            // After an OK on a delete that is not carried out, the question is followed by a
            // second notice, the refusal for a macro in use.
            if (c.row >= 0 && c.answer == DialogControlId::Ok && !c.deleted)
                ExpectNotice();
            Click(w, kDeleteItem);
            if (c.deleted) {
                EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage) << c.name;
                EXPECT_EQ(Tree(m).selectedRow, -1) << c.name;
                EXPECT_EQ(m.CurrentMacro(), nullptr) << c.name;
            }
        });
        EXPECT_EQ(notices, c.notices) << c.name;
        // Deleting F removes m with it, leaving only Other of the three items.
        EXPECT_EQ(SavedLibrary().size(), c.deleted ? 1u : 3u) << c.name;
    }
}

TEST_F(MacroManagerTest, TheRepeatCountIsParsedAndKeptWithin1To255)
{
    struct Case {
        const char* name;
        std::u16string typed;
        std::uint8_t count;
        std::u16string shown;
    } const cases[] = {
        {"a count", u"7", 7, u"7"},
        {"too large", u"300", 255, u"255"},
        {"all digits deleted", u"", 1, u"1"},
        {"zero", u"0", 1, u"1"},
        {"digits then letters", u"12abc", 12, u"12abc"},
        {"negative", u"-5", 1, u"1"},
        {"twenty digits", u"99999999999999999999", 255, u"255"},
        {"a pasted line break", u"4\n2", 4, u"4\n2"},
    };
    for (const Case& c : cases) {
        ResetMacroStores();
        const MacroItemLocation macro = AddMacro(u"M");
        Run([&](CMacroManagerDlg& m, WindowId w) {
            Select(w, 0);
            HeadlessEditField& field = FieldOf(m.RepeatCountField());
            // The count comes from the field's leading digits, kept within 1 to 255. The text is
            // rewritten only when the kept count differs from those digits: "12abc" and "4\n2"
            // stay as typed, while "300", "0", "-5" and an empty field are replaced by the count.
            field.Replace(c.typed);
            EXPECT_EQ(field.Text(), c.shown) << c.name;
        });
        // Selecting a new macro switches it to a counted repeat, so the typed count is the one
        // that gets saved.
        EXPECT_EQ(SavedMacro(macro).MacroKeyLoopNum, c.count) << c.name;
    }
}

TEST_F(MacroManagerTest, TheLoopOptionsSetTheLoopTypeAndShowTheCountOnlyForRepeats)
{
    const MacroItemLocation macro = AddMacro(u"M");
    // A stored count of 9 lets the test show that the field comes back to it.
    MacroAt(macro).MacroKeyLoopNum = 9;
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        HeadlessEditField& field = FieldOf(m.RepeatCountField());
        // Loop while held sets type 1 and hides the count field.
        Click(w, kLoopWhileHeld);
        EXPECT_EQ(m.CurrentMacro()->MacroKeyLoopType, 1);
        EXPECT_GE(field.GetRect().left, 1000);
        EXPECT_TRUE(IsRadioSelected(MacroControlId::LoopWhileHeld));
        // Only a counted loop takes the count, and only then do letters draw a notice.
        field.Replace(u"50");
        field.Type(u"x");
        host.ProcessPending();
        // The counted loop sets type 2, shows the field again and refills it from the stored 9, so
        // the 50 typed while it was hidden is lost.
        Click(w, kLoopCount);
        EXPECT_EQ(m.CurrentMacro()->MacroKeyLoopType, 2);
        EXPECT_EQ(field.Text(), u"9");
        EXPECT_EQ(field.GetRect().left, 392);
        ExpectNotice();
        field.Type(u"x4");
        host.ProcessPending();
        EXPECT_EQ(field.Text(), u"9x4") << "the character still goes into the field";
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return)) << "Enter closes nothing";
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape)) << "Escape closes nothing";
        EXPECT_EQ(host.ActiveModalRuns(), 1);
    });
    // There is only one notice: the x typed while the field was hidden drew none.
    EXPECT_EQ(notices, std::vector<std::u16string>{TestText(175)});
    EXPECT_EQ(SavedMacro(macro).MacroKeyLoopType, 2);
    EXPECT_EQ(SavedMacro(macro).MacroKeyLoopNum, 9);
}

TEST_F(MacroManagerTest, RecordsKeysWithDelaysAndSavesWhenRecordingStops)
{
    const MacroItemLocation macro = AddMacro(u"M");
    AddMacro(u"Other");
    // Five old actions are put in to show that starting a recording clears them.
    Fill(macro, 5, 3);
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        Click(w, kRecord);
        EXPECT_TRUE(m.Recording());
        EXPECT_TRUE(platform.GetKeyboardHook().Started());
        EXPECT_EQ(m.CurrentMacro()->MacroActionNum(), 0u) << "the old actions go at once";
        EXPECT_FALSE(FieldOf(m.RepeatCountField()).Focused());
        auto& keys = platform.GetKeyboardHook();
        keys.Press('A');
        host.Advance(30);
        // A repeat of a held key adds no action, so A's release follows its press after 30 + 90 =
        // 120 ms.
        keys.Press('A'); // the key repeats while held
        host.Advance(90);
        keys.Release('A');
        host.Advance(2000);
        keys.Press('B');
        host.Advance(5000);
        // The 5000 ms between B's press and release is stored as 4095 ms.
        keys.Release('B');
        host.ProcessPending();
        // The window's own keys and controls rest while recording.
        EXPECT_TRUE(host.KeyDown(w, 'X'));
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
        // While recording, tree clicks, the new-macro button and the close button are ignored, so
        // the same macro stays current and the manager stays open.
        Select(w, 1);
        Click(w, kNewMacro);
        Click(w, kClose);
        host.ProcessPending();
        EXPECT_EQ(host.ActiveModalRuns(), 1);
        EXPECT_EQ(m.CurrentMacro(), &MacroAt(macro));
        Click(w, kRecord);
        EXPECT_FALSE(m.Recording());
        EXPECT_FALSE(platform.GetKeyboardHook().Started());
        EXPECT_EQ(Describe(SavedMacro(macro)),
                  (std::vector<std::string>{"A+", "120ms", "A-", "2000ms", "B+", "4095ms", "B-"}))
            << "saved when recording stopped";
    });
    EXPECT_TRUE(notices.empty());
    // Four commands: two presses and two releases; the three delays are not counted.
    EXPECT_EQ(SavedMacro(macro).MacroCommandActionNum, 4);
}

TEST_F(MacroManagerTest, RecordingWithoutDelaysTakesOnlyKeys)
{
    const MacroItemLocation macro = AddMacro(u"M");
    Run([&](CMacroManagerDlg&, WindowId w) {
        Select(w, 0);
        // This click unchecks the option to record delays, so only presses and releases are
        // stored.
        Click(w, kRecordDelays);
        Click(w, kRecord);
        platform.GetKeyboardHook().Press('A');
        host.Advance(100);
        // Keys come from the capture only: no message to the window is taken for one.
        host.Send(w, PopupMessage::Closing, 'C', 0);
        platform.GetKeyboardHook().Release('A');
        host.ProcessPending();
        Click(w, kRecord);
    });
    EXPECT_EQ(Describe(SavedMacro(macro)), (std::vector<std::string>{"A+", "A-"}));
}

TEST_F(MacroManagerTest, The169thKeyEventStopsRecordingAndSaves)
{
    const MacroItemLocation macro = AddMacro(u"M");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        Click(w, kRecord);
        ExpectNotice();
        // Events alternate press and release over 20 letters, and each event after the first comes
        // 10 ms after the one before.
        for (int i = 0; i < 169; ++i) {
            if (i % 2 == 0)
                platform.GetKeyboardHook().Press('A' + i / 2 % 20);
            else
                platform.GetKeyboardHook().Release('A' + i / 2 % 20);
            host.Advance(10);
        }
        host.ProcessPending();
        EXPECT_FALSE(m.Recording());
        EXPECT_FALSE(platform.GetKeyboardHook().Started());
        // The 169th event is refused. The 168 key actions stay with 167 delays between them, 335
        // actions in all, and recording stops with one notice.
        EXPECT_EQ(SavedMacro(macro).MacroCommandActionNum, 168) << "saved at the limit";
        // The action list has scrolled so that its last visible row is the macro's last action.
        EXPECT_EQ(Actions(m).firstVisibleRow + Actions(m).VisibleRowCount(), int(m.CurrentMacro()->MacroActionNum()))
            << "the list followed the recording to its end";
    });
    EXPECT_EQ(notices, std::vector<std::u16string>{TestText(235)});
    EXPECT_EQ(SavedMacro(macro).MacroActionNum(), 168u + 167u);
}

TEST_F(MacroManagerTest, RecordingNeedsAMacro)
{
    AddFolder(u"F");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        ExpectNotice();
        Click(w, kRecord);
        EXPECT_FALSE(m.Recording());
        EXPECT_FALSE(platform.GetKeyboardHook().Started());
        // The Record check box is left unchecked after the refusal.
        EXPECT_FALSE(static_cast<CCheckButton*>(m.FindControl(MacroControlId::Record))->IsChecked());
    });
    EXPECT_EQ(notices, std::vector<std::u16string>{TestText(234)});
}

TEST_F(MacroManagerTest, InsertingWhileRecordingPausesTheCapture)
{
    const MacroItemLocation macro = AddMacro(u"M");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 0);
        Click(w, kRecord);
        platform.GetKeyboardHook().Press('A');
        host.ProcessPending();
        ExpectDialog([&](WindowId editor) {
            // The key editor has the capture now; the manager records nothing of it.
            platform.GetKeyboardHook().Press('K');
            host.ProcessPending();
            // These coordinates are the OK button of the key editor.
            Click(editor, {170, 70, 235, 93});
        });
        Insert(m, w, InsertCode::Key);
        EXPECT_TRUE(platform.GetKeyboardHook().Started()) << "recording goes on";
        host.Advance(10);
        platform.GetKeyboardHook().Release('A');
        host.ProcessPending();
        Click(w, kRecord);
    });
    // The inserted K stroke sits between A's press and release, with no delay recorded before it;
    // the 10 ms after the editor closed comes before A's release.
    EXPECT_EQ(Describe(SavedMacro(macro)), (std::vector<std::string>{"A+", "K+", "50ms", "K-", "10ms", "A-"}));
}

TEST_F(MacroManagerTest, ExportsAndImportsRoundTrip)
{
    // Root: F (folder with f1), M2, M3 (with actions).
    const MacroItemLocation f = AddFolder(u"F");
    AddMacro(u"f1", f);
    AddMacro(u"M2");
    const MacroItemLocation m3 = AddMacro(u"M3");
    // Fill gives M3 two presses and a delay; the loop type of 4 lets the test show that an import
    // keeps it.
    Fill(m3, 3, 2);
    MacroAt(m3).MacroKeyLoopType = 4;
    const std::filesystem::path single = temp.Path() / "one.mkf";
    const std::filesystem::path all = temp.Path() / "folder.mbf";
    Run([&](CMacroManagerDlg& m, WindowId w) {
        platform.GetFileDialogs().Answer(single);
        // Right-clicking row 2 exports M3 without selecting it first; the proposed name is M3.mkf.
        ListCommand(m, w, 2, ListCommand::ExportMacro);
        platform.GetFileDialogs().Answer(all);
        // Exporting from the folder row writes F with its contents under the proposed name F.mbf.
        ListCommand(m, w, 0, ListCommand::ExportAll);
        // Into the folder F, twice: the second clashes.
        platform.GetFileDialogs().Answer(single);
        // Importing onto F puts the macro inside it and selects it at {1, 0, 1, 0}.
        ListCommand(m, w, 0, ListCommand::ImportMacro);
        EXPECT_EQ(SelectedMacroLocation(), (MacroItemLocation{1, 0, 1, 0}));
        EXPECT_EQ(Describe(*m.CurrentMacro()), (std::vector<std::string>{"A+", "A+", "10ms"}));
        platform.GetFileDialogs().Answer(single);
        // The second import into F finds a macro named M3 there and is refused with a notice.
        ExpectNotice();
        ListCommand(m, w, 0, ListCommand::ImportMacro);
        // The folder into the sub-folder-free root... nothing selected: F clashes at the root.
        platform.GetFileDialogs().Answer(all);
        ExpectNotice();
        // With nothing selected, the folder file goes to the root, where F already exists, so it
        // is refused too.
        ListCommand(m, w, 10, ListCommand::ImportAll);
    });
    const auto& requests = platform.GetFileDialogs().Requests();
    // Five file dialogs: two exports and three imports, titled differently for a macro or a folder
    // and for export or import.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].title, TestText(253));
    EXPECT_EQ(requests[0].initialName, u"M3.mkf");
    EXPECT_EQ(requests[0].defaultExtension, u"mkf");
    EXPECT_EQ(requests[1].title, TestText(255));
    EXPECT_EQ(requests[1].initialName, u"F.mbf");
    EXPECT_EQ(requests[1].defaultExtension, u"mbf");
    EXPECT_EQ(requests[2].title, TestText(254));
    EXPECT_EQ(requests[4].title, TestText(256));
    EXPECT_EQ(notices, (std::vector<std::u16string>{TestText(241), TestText(241)}));
    // The import left F open, and the imported M3 got the next index, #4, keeping its loop type
    // and command count.
    EXPECT_EQ(SavedLibrary(), (std::vector<std::string>{"0:0.0.0 F folder open", "0:1.0.0 M2 #2", "0:2.0.0 M3 #3",
                                                         "1:0.0.0 f1 #1", "1:0.1.0 M3 #4"}));
    const MacroKey imported = SavedMacro({1, 0, 1, 0});
    EXPECT_EQ(imported.MacroKeyLoopType, 4);
    EXPECT_EQ(imported.MacroCommandActionNum, 2);

    // Another library takes the folder at its root, and into a folder of its own.
    ResetMacroStores();
    AddFolder(u"G");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        platform.GetFileDialogs().Answer(all);
        // In another library, the folder file imports at the root after G and is selected there.
        ListCommand(m, w, 10, ListCommand::ImportAll);
        EXPECT_EQ(SelectedMacroLocation(), (MacroItemLocation{0, 1, 0, 0}));
        platform.GetFileDialogs().Answer(all);
        // Importing onto G nests a second F there, whose f1 gets #2 because #1 is taken.
        ListCommand(m, w, 0, ListCommand::ImportAll);
    });
    EXPECT_EQ(SavedLibrary(), (std::vector<std::string>{"0:0.0.0 G folder open", "0:1.0.0 F folder", "1:0.0.0 F folder",
                                                         "1:1.0.0 f1 #1", "2:0.0.0 f1 #2"}));
}

TEST_F(MacroManagerTest, AnExportWithNothingSelectedBringsEverythingBack)
{
    const MacroItemLocation f = AddFolder(u"F");
    AddMacro(u"f1", f);
    AddMacro(u"M");
    const std::filesystem::path everything = temp.Path() / "all.mbf";
    Run([&](CMacroManagerDlg& m, WindowId w) {
        platform.GetFileDialogs().Answer(everything);
        // With no row chosen, ExportAll writes the whole library and proposes AllMacroKey.mbf.
        ListCommand(m, w, 10, ListCommand::ExportAll);
    });
    EXPECT_EQ(platform.GetFileDialogs().Requests().at(0).initialName, u"AllMacroKey.mbf");
    const std::vector<std::string> original = SavedLibrary();
    ResetMacroStores();
    Run([&](CMacroManagerDlg& m, WindowId w) {
        platform.GetFileDialogs().Answer(everything);
        // Importing that file into an empty library gives back the same items, indexes and folder
        // states.
        ListCommand(m, w, 10, ListCommand::ImportAll);
    });
    EXPECT_EQ(SavedLibrary(), original);
}

TEST_F(MacroManagerTest, BadImportFilesChangeNothing)
{
    const auto write = [&](const char* name, const std::string& bytes) {
        const std::filesystem::path path = temp.Path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    std::string random;
    // The bytes come from a fixed formula and follow no library format, so a failure repeats the
    // same way on every run.
    for (int i = 0; i < 4096; ++i)
        random.push_back(char((i * 7919 + 13) % 256));
    // A directory named like a macro file cannot be read as one.
    const std::filesystem::path directory = temp.Path() / "a folder.mkf";
    std::filesystem::create_directories(directory);
    // A library file with nothing selected in its header designates no single macro.
    const std::filesystem::path noSelection = temp.Path() / "none.mkf";
    {
        MacroLibrary other;
        MacroItemLocation at;
        ASSERT_EQ(other.AddMacro(u"X", at), AddResult::Added);
        // Because it is saved with an empty location, the header of this file selects nothing.
        ASSERT_TRUE(SaveLibrary(noSelection, other, MacroItemLocation{}));
    }
    struct Case {
        const char* name;
        std::filesystem::path file;
        bool importAll;
    } const cases[] = {
        {"an empty file", write("empty.mkf", ""), false},
        {"random bytes", write("random.mbf", random), true},
        {"a directory", directory, false},
        {"a profile", write("profile.mbf", Utf16File(u"[Setting]\nProfileName=Work\n")), true},
        {"a macro file without a selection", noSelection, false},
        {"a missing file", temp.Path() / "missing.mkf", true},
    };
    for (const Case& c : cases) {
        ResetMacroStores();
        notices.clear();
        AddMacro(u"Keep");
        const std::vector<std::string> before = Dump(TheMacroLibrary());
        Run([&](CMacroManagerDlg& m, WindowId w) {
            platform.GetFileDialogs().Answer(c.file);
            ExpectNotice();
            ListCommand(m, w, 0, c.importAll ? ListCommand::ImportAll : ListCommand::ImportMacro);
        });
        // Every bad file, whether read as one macro or as a whole folder, draws the same notice
        // and leaves the saved library as it was.
        EXPECT_EQ(notices, std::vector<std::u16string>{TestText(259)}) << c.name;
        EXPECT_EQ(SavedLibrary(), before) << c.name;
    }
}

TEST_F(MacroManagerTest, AnExportThatCannotBeWrittenSaysSo)
{
    AddMacro(u"M");
    Run([&](CMacroManagerDlg& m, WindowId w) {
        // The folder in this path does not exist, and the export does not create it.
        platform.GetFileDialogs().Answer(temp.Path() / "no such folder" / "M.mkf");
        ExpectNotice();
        ListCommand(m, w, 0, ListCommand::ExportMacro);
        platform.GetFileDialogs().Answer(temp.Path() / "no such folder" / "all.mbf");
        ExpectNotice();
        ListCommand(m, w, 0, ListCommand::ExportAll);
        // A cancelled file dialog does nothing.
        ListCommand(m, w, 0, ListCommand::ExportAll);
        ListCommand(m, w, 0, ListCommand::ImportAll);
    });
    EXPECT_EQ(notices, (std::vector<std::u16string>{TestText(258), TestText(258)}));
    // Neither failed export left the missing folder behind.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "no such folder"));
}

// Names one way of closing the manager and the action that performs it on a fixture and window.
struct ClosePath {
    const char* name;
    std::function<void(MacroWindowFixture&, WindowId)> close;
    // The close button rests with the other controls while recording.
    bool whileRecording = true;
};

// Makes a change (and records a key), closes the manager one way, and checks that the change
// reached the library file and the capture stopped.
void CheckClosePathSaves(MacroManagerTest& t, const ClosePath& path, bool recording)
{
    ResetMacroStores();
    // The library file is deleted first, so the saved library can only come from this run.
    std::filesystem::remove(MacroLibraryPath(t.configFolder));
    const MacroItemLocation macro = t.AddMacro(u"M");
    const bool saved = t.Run([&](CMacroManagerDlg&, WindowId w) {
        t.Select(w, 0);
        // Loop while held sets loop type 1, the change that must reach the file.
        t.Click(w, kLoopWhileHeld);
        if (recording) {
            t.Click(w, kRecord);
            t.platform.GetKeyboardHook().Press('R');
            t.host.ProcessPending();
        }
        path.close(t, w);
        EXPECT_EQ(t.host.ActiveModalRuns(), 0) << path.name;
    });
    // Run returns whether the manager wrote the library file.
    EXPECT_TRUE(saved) << path.name;
    EXPECT_FALSE(t.platform.GetKeyboardHook().Started()) << path.name;
    EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage) << path.name;
    const MacroKey kept = t.SavedMacro(macro);
    EXPECT_EQ(kept.MacroKeyLoopType, 1) << path.name;
    EXPECT_EQ(Describe(kept), recording ? std::vector<std::string>{"R+"} : std::vector<std::string>{}) << path.name;
}

TEST_F(MacroManagerTest, EveryWayOfClosingStopsRecordingAndSaves)
{
    // The close button and OK are ignored while recording, so only the desktop's close and the
    // open dialogs closing are also tried with a recording running.
    const ClosePath paths[] = {
        {"the close button", [](MacroWindowFixture& f, WindowId w) { f.Click(w, kClose); }, false},
        {"OK", [](MacroWindowFixture& f, WindowId w) { f.Click(w, kOk); }, false},
        {"the desktop's close",
         [](MacroWindowFixture& f, WindowId w) {
             f.host.PostClose(w);
             f.host.ProcessPending();
         }},
        {"the open dialogs closing", [](MacroWindowFixture& f, WindowId) { OpenDialogs().CloseAll(f.host); }},
    };
    for (const ClosePath& path : paths) {
        CheckClosePathSaves(*this, path, false);
        if (path.whileRecording)
            CheckClosePathSaves(*this, path, true);
    }
}

// Cancel closes without what was changed since the manager opened: it asks first when something
// was, and the library, in memory and in its file, is as it was before. Browsing is no change.
TEST_F(MacroManagerTest, CancelTakesBackTheChangesOfThisSessionAfterAsking)
{
    const MacroItemLocation folder = AddFolder(u"F");
    AddMacro(u"m1", folder);
    const MacroItemLocation macro = AddMacro(u"M");
    // The library is written before the run so that the file holds the state Cancel must restore.
    ASSERT_TRUE(SaveLibrary(MacroLibraryPath(configFolder), TheMacroLibrary(), {}));
    const std::vector<std::string> before = SavedLibrary();
    const bool saved = Run([&](CMacroManagerDlg& m, WindowId w) {
        Select(w, 1);
        Click(w, kLoopWhileHeld);
        Insert(m, w, InsertCode::LeftClick);
        // The added macro gets index 3, the index FindMacro(3) looks for.
        ExpectTyping(u"Added");
        Click(w, kNewMacro);
        // Questions are recorded in notices, so the declined question and the accepted one each
        // add an entry.
        ExpectQuestion(DialogControlId::Cancel);
        Click(w, kCancel);
        EXPECT_EQ(host.ActiveModalRuns(), 1) << "declined: the manager stays with the changes";
        EXPECT_NE(TheMacroLibrary().FindMacro(3).stage, kNoMacroStage);
        ExpectQuestion(DialogControlId::Ok);
        Click(w, kCancel);
        EXPECT_EQ(host.ActiveModalRuns(), 0);
    });
    // Even a Cancel writes the library, here the state from before the session.
    EXPECT_TRUE(saved);
    EXPECT_EQ(notices, (std::vector<std::u16string>{TestText(294), TestText(294)}));
    EXPECT_EQ(SavedLibrary(), before);
    EXPECT_EQ(TheMacroLibrary().FindMacro(3).stage, kNoMacroStage) << "the added macro is gone from memory too";
    // The loop type change and the inserted click are undone in memory as well.
    EXPECT_EQ(MacroAt(macro).MacroKeyLoopType, kDefaultMacroLoopType);
    EXPECT_EQ(MacroAt(macro).MacroActionNum(), 0u);

    // Only looking around: Cancel closes at once.
    notices.clear();
    Run([&](CMacroManagerDlg&, WindowId w) {
        Select(w, 0);
        host.DoubleClick(w, Centre(ManagerTreeRow(0))); // opens the folder
        Select(w, 1);
        Click(w, kCancel);
        EXPECT_EQ(host.ActiveModalRuns(), 0);
    });
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(SavedLibrary(), (std::vector<std::string>{"0:0.0.0 F folder open", "0:1.0.0 M #2", "1:0.0.0 m1 #1"}))
        << "the same library, the folder left open as the user left it";
}

// A quit ends every modal run for good, so it has a host of its own.
TEST_F(MacroManagerTest, QuittingTheProgramStopsRecordingAndSaves)
{
    CheckClosePathSaves(*this,
                        {"the program quitting",
                         [](MacroWindowFixture& f, WindowId) {
                             f.host.PostQuit(0);
                             f.host.ProcessPending();
                         }},
                        true);
}

TEST_F(MacroManagerTest, ClosingUnderAnOpenDialogSavesAndDropsTheDialogsResult)
{
    struct Case {
        const char* name;
        // Closes the manager from inside its name dialog, which then ends (or was ended).
        std::function<void(MacroManagerTest&, WindowId manager, WindowId nameDialog)> close;
    } const cases[] = {
        {"the open dialogs closing", [](MacroManagerTest& t, WindowId, WindowId) { OpenDialogs().CloseAll(t.host); }},
        {"the desktop closing the manager, then OK in the name dialog",
         [](MacroManagerTest& t, WindowId manager, WindowId nameDialog) {
             t.host.PostClose(manager);
             t.host.ProcessPending();
             // These coordinates are the OK button of the name dialog.
             t.Click(nameDialog, {170, 70, 235, 93});
         }},
    };
    for (const Case& c : cases) {
        ResetMacroStores();
        AddMacro(u"M");
        const bool saved = Run([&](CMacroManagerDlg&, WindowId w) {
            ExpectDialog([&](WindowId nameDialog) {
                auto* dialog = dynamic_cast<CMacroTextFieldDlg*>(host.HandlerOf(nameDialog));
                ASSERT_NE(dialog, nullptr);
                FieldOf(dialog->Field()).Replace(u"Late");
                c.close(*this, w, nameDialog);
            });
            // The new-macro click opens the name dialog, and the manager is closed from inside it
            // with "Late" typed.
            Click(w, kNewMacro);
        });
        EXPECT_TRUE(saved) << c.name;
        // "Late" reaches neither the file nor the library in memory.
        EXPECT_EQ(SavedLibrary(), std::vector<std::string>{"0:0.0.0 M #1"}) << c.name;
        EXPECT_EQ(Dump(TheMacroLibrary()), std::vector<std::string>{"0:0.0.0 M #1"})
            << c.name << ": nothing changes after the library was written";
    }
}

TEST_F(MacroManagerTest, AFailedSaveIsReported)
{
    AddMacro(u"M");
    // A config folder that does not exist makes the write fail, and Run reports that as false.
    EXPECT_FALSE(Run([](CMacroManagerDlg&, WindowId) {}, temp.Path() / "no config folder"));
}

TEST_F(MacroManagerTest, TheListsScrollByTheirBarsAndTheWheel)
{
    for (int i = 0; i < 30; ++i)
        AddMacro(U16("m" + std::to_string(i)));
    Run([&](CMacroManagerDlg& m, WindowId w) {
        CEditShowList& tree = Tree(m);
        auto& bar = *static_cast<CVScrollBar*>(m.FindControl(MacroControlId::TreeScrollBar));
        // The bar's range is the 30 rows, and its page is the number of rows the tree shows.
        EXPECT_EQ(bar.Range(), 30);
        EXPECT_EQ(bar.Page(), tree.VisibleRowCount());
        // A wheel step of -1 scrolls down one row and a positive step scrolls up; scrolling stops
        // at the top.
        host.Wheel(w, Centre(ManagerTreeRow(2)), -1);
        EXPECT_EQ(tree.firstVisibleRow, 1);
        host.Wheel(w, Centre(ManagerTreeRow(2)), 5);
        EXPECT_EQ(tree.firstVisibleRow, 0) << "never above the first row";
        const Rect down = bar.DownArrowRect();
        // Clicking the centre of the down arrow scrolls one row and moves the bar's position with
        // it.
        host.Click(w, {(down.left + down.right) / 2, (down.top + down.bottom) / 2});
        EXPECT_EQ(tree.firstVisibleRow, 1);
        EXPECT_EQ(bar.Position(), 1);
        // -100 is clamped so that the last row stays at the bottom: the first visible row is 30
        // minus the rows shown.
        host.Wheel(w, Centre(ManagerTreeRow(2)), -100);
        EXPECT_EQ(tree.firstVisibleRow, 30 - tree.VisibleRowCount()) << "never below the last row";
        // A row scrolled into view selects the macro shown there.
        Select(w, 0);
        // Row 0 is now the first visible row, so clicking it selects the macro numbered 30 minus
        // the rows shown.
        EXPECT_EQ(Ascii(TheMacroLibrary().ItemAt(SelectedMacroLocation())->name),
                  "m" + std::to_string(30 - tree.VisibleRowCount()));
    });
}

} // namespace
} // namespace tarvik::test
