/*
 * Drives the macro action dialogs on the headless host. Each test builds a dialog on a MacroAction
 * or a name, registers a script with ExpectDialog that acts on the window once it opens, and then
 * calls DoModal, which returns when the script ends the dialog. The delay editor writes a
 * big-endian millisecond count into bytes 1 to 3 of the action. The key editor takes the last
 * usable key the keyboard hook captured, and the name dialogs return the field text without line
 * breaks. Cancel and the close box leave the action as it was in the cases shown.
 */
#include "MacroWindowFixture.h"

#include "dialogs/macros/CActionKeyModifyDlg.h"
#include "dialogs/macros/CActionTimeModifyDlg.h"
#include "dialogs/macros/CMacroKeyOrFolderNameDlg.h"
#include "dialogs/macros/CMacroKeyRenameDlg.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "platform/VirtualKeys.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"

namespace tarvik::test {
namespace {

// Button rectangles in dialog coordinates, clicked by the scripts to end a run with OK, Cancel or
// the close box.
constexpr Rect kOk{170, 70, 235, 93};
constexpr Rect kCancel{240, 70, 305, 93};
constexpr Rect kClose{300, 4, 315, 19};

// Adds Play, which pairs a dialog script with its modal run so that each test reads in the order
// things happen on screen.
struct ActionDialogsTest : MacroWindowFixture {
    // Runs the dialog with `script`, which acts on its window and field.
    int Play(CMacroTextFieldDlg& dialog, const std::function<void(WindowId, HeadlessEditField&)>& script)
    {
        // The script is registered before DoModal because DoModal only returns once the script has
        // ended the dialog; while the dialog runs it must be first in the open-dialog table.
        ExpectDialog([&](WindowId w) {
            EXPECT_EQ(OpenDialogs().At(0), w) << "listed among the open dialogs";
            script(w, FieldOf(dialog.Field()));
        });
        return dialog.DoModal();
    }
};

TEST_F(ActionDialogsTest, TheDelayEditorTakesLeadingDigitsUpTo15300000)
{
    struct Case {
        const char* name;
        std::u16string typed;
        MacroAction result;
    } const cases[] = {
        {"a delay", u"120", {{0x03, 0x00, 0x00, 0x78}}},
        {"above the maximum", u"20000000", {{0x03, 0xE9, 0x75, 0xA0}}},
        {"twenty digits", u"12345678901234567890", {{0x03, 0xE9, 0x75, 0xA0}}},
        {"negative", u"-5", {{0x03, 0x00, 0x00, 0x00}}},
        {"letters", u"abc", {{0x03, 0x00, 0x00, 0x00}}},
        {"empty", u"", {{0x03, 0x00, 0x00, 0x00}}},
        {"digits then letters", u"250ms", {{0x03, 0x00, 0x00, 0xFA}}},
        {"a pasted line break", u"7\r\n8", {{0x03, 0x00, 0x00, 0x07}}},
        {"ten thousand characters", std::u16string(10'000, u'9'), {{0x03, 0xE9, 0x75, 0xA0}}},
    };
    for (const Case& c : cases) {
        // Every case starts from a 100 ms delay, 0x64 in the last byte, so the field shows "100"
        // before the case replaces the text.
        MacroAction action{{0x03, 0x00, 0x00, 0x64}};
        CActionTimeModifyDlg dialog(platform, kNoWindow, action);
        const int result = Play(dialog, [&](WindowId w, HeadlessEditField& field) {
            EXPECT_EQ(field.Text(), u"100");
            field.Replace(c.typed);
            Click(w, kOk);
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        // Worked through: "120" gives 0x78 in byte 3, and "250ms" stops at the m and gives 250,
        // which is 0xFA. Anything from 15300000 up stores E9 75 A0, and text without leading
        // digits stores 0.
        EXPECT_EQ(action, c.result) << c.name;
    }
}

TEST_F(ActionDialogsTest, TheDelayEditorConfirmsWithEnterAndKeepsTheActionOnCancel)
{
    // 00 01 00 is 256 ms, so the field opens on "256"; after Enter, 42 is stored as 0x2A.
    MacroAction action{{0x03, 0x00, 0x01, 0x00}};
    CActionTimeModifyDlg confirmed(platform, kNoWindow, action);
    EXPECT_EQ(Play(confirmed,
                   [&](WindowId w, HeadlessEditField& field) {
                       EXPECT_EQ(field.Text(), u"256");
                       // Escape must not end this dialog; ActiveModalRuns still at 1 shows the
                       // modal loop is running.
                       EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape)); // swallowed: still open
                       EXPECT_EQ(host.ActiveModalRuns(), 1);
                       field.Replace(u"42");
                       EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
                   }),
              DialogResult::Ok);
    EXPECT_EQ(action, (MacroAction{{0x03, 0x00, 0x00, 0x2A}}));

    // Both ways out run against the action already set to 42, so an unchanged 0x2A shows the typed
    // 999 was dropped.
    for (const Rect& end : {kCancel, kClose}) {
        CActionTimeModifyDlg cancelled(platform, kNoWindow, action);
        EXPECT_EQ(Play(cancelled,
                       [&](WindowId w, HeadlessEditField& field) {
                           field.Replace(u"999");
                           Click(w, end);
                       }),
                  DialogResult::Cancel);
        EXPECT_EQ(action, (MacroAction{{0x03, 0x00, 0x00, 0x2A}}));
    }
}

TEST_F(ActionDialogsTest, TheDelayEditorAsksForDigitsButTakesTheCharacter)
{
    // The action holds 1 ms, so the field starts as "1" and typing 5 makes it "15".
    MacroAction action{{0x03, 0x00, 0x00, 0x01}};
    CActionTimeModifyDlg dialog(platform, kNoWindow, action);
    Play(dialog, [&](WindowId w, HeadlessEditField& field) {
        field.Type(u"5");
        host.ProcessPending();
        EXPECT_TRUE(notices.empty());
        // The notice is armed only after the digit, so the single notice expected belongs to the
        // typed x.
        ExpectNotice();
        field.Type(u"x");
        host.ProcessPending();
        EXPECT_EQ(field.Text(), u"15x") << "the character still goes into the field";
        // Reading stops at the first non-digit, so whatever the paste adds after "15x", the stored
        // value stays 15, which is 0x0F.
        field.Paste(u"-2");
        host.ProcessPending();
        Click(w, kOk);
    });
    EXPECT_EQ(notices, std::vector<std::u16string>{TestText(175)}) << "a paste is no typing";
    EXPECT_EQ(action, (MacroAction{{0x03, 0x00, 0x00, 0x0F}}));
}

TEST_F(ActionDialogsTest, TheKeyEditorTakesTheLastKeyAndKeepsThePressOrRelease)
{
    struct Case {
        const char* name;
        MacroAction action;
        std::vector<int> keys; // negative: released
        MacroAction result;
    } const cases[] = {
        {"Shift then A", {{0x42, 0x00, 0, 0}}, {VirtualKey::LShift, 'A'}, {{0x41, 0x00, 0, 0}}},
        {"a release counts", {{0x42, 0x80, 0, 0}}, {'C', -'C', 'D', -'E'}, {{0x45, 0x80, 0, 0}}},
        {"mouse action codes are no keys", {{0x42, 0x00, 0, 0}}, {'F', 0xE2, 0xE0}, {{0x46, 0x00, 0, 0}}},
        {"keys without a HID usage are none", {{0x42, 0x00, 0, 0}}, {VirtualKey::Shift, 0x07}, {{0x42, 0x00, 0, 0}}},
        {"the extra key beside left Shift", {{0x42, 0x00, 0, 0}}, {VirtualKey::IsoExtra}, {{0xF3, 0x00, 0, 0}}},
        {"no key", {{0x42, 0x00, 0, 0}}, {}, {{0x42, 0x00, 0, 0}}},
    };
    for (const Case& c : cases) {
        MacroAction action = c.action;
        CActionKeyModifyDlg dialog(platform, kNoWindow, action);
        // ExpectKeys plays the case's keys to the capture once the editor opens and ends it so
        // that DoModal returns Ok.
        ExpectKeys(c.keys);
        EXPECT_EQ(dialog.DoModal(), DialogResult::Ok) << c.name;
        // The key byte becomes the last captured key that has a HID usage, and byte 1 keeps the
        // press or release flag of the old action. In "a release counts", 0x80 stays and E (0x45)
        // is taken although E came as a release. Mouse codes and keys without a usage leave the
        // earlier choice in place, and with no key at all the action is unchanged.
        EXPECT_EQ(action, c.result) << c.name;
        // Each case checks that the capture has stopped once the dialog returns.
        EXPECT_FALSE(platform.GetKeyboardHook().Started()) << c.name << ": the capture stops";
    }
}

TEST_F(ActionDialogsTest, TheKeyEditorShowsTheKeyAndLeavesTheActionOnCancel)
{
    MacroAction action{{0x42, 0x00, 0, 0}};
    CActionKeyModifyDlg dialog(platform, kNoWindow, action);
    ExpectDialog([&](WindowId w) {
        // The capture runs from the moment the editor opens.
        EXPECT_TRUE(platform.GetKeyboardHook().Started());
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return)) << "Enter is a key to choose, not OK";
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
        // A single active modal run shows that neither Return nor Escape closed the editor.
        EXPECT_EQ(host.ActiveModalRuns(), 1);
        // The key comes from the hook, not from the window: after processing, CurrentKey shows F1
        // + 4 while the action itself waits for OK.
        platform.GetKeyboardHook().Press(VirtualKey::F1 + 4);
        host.ProcessPending();
        EXPECT_EQ(dialog.CurrentKey(), VirtualKey::F1 + 4);
        Click(w, kCancel);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    // Cancel after a key was chosen still leaves the action's bytes unchanged.
    EXPECT_EQ(action, (MacroAction{{0x42, 0x00, 0, 0}}));
    EXPECT_FALSE(platform.GetKeyboardHook().Started());
}

TEST_F(ActionDialogsTest, TheNameDialogReturnsWhatWasTypedWithoutLineBreaks)
{
    struct Case {
        const char* name;
        std::u16string typed;
        std::u16string result;
    } const cases[] = {
        {"a name", u"Combo", u"Combo"},
        {"empty", u"", u""},
        {"pasted lines", u"Two\r\nlines", u"Twolines"},
        {"ten thousand characters", std::u16string(10'000, u'n'), std::u16string(kMaxMacroNameLength, u'n')},
        {"an equals sign", u"a=b", u"a=b"},
    };
    // Both forms of the name dialog share the same field rules, so each case runs once for each
    // form.
    for (const auto form : {CMacroKeyOrFolderNameDlg::Form::Macro, CMacroKeyOrFolderNameDlg::Form::Folder}) {
        for (const Case& c : cases) {
            CMacroKeyOrFolderNameDlg dialog(platform, kNoWindow, form);
            EXPECT_EQ(Play(dialog,
                           [&](WindowId w, HeadlessEditField& field) {
                               EXPECT_TRUE(field.Text().empty());
                               EXPECT_TRUE(field.Focused());
                               EXPECT_TRUE(field.Centred());
                               field.Replace(c.typed);
                               EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
                           }),
                      DialogResult::Ok)
                << c.name;
            // A pasted "\r\n" is removed, ten thousand characters come back cut to
            // kMaxMacroNameLength, and an equals sign is kept.
            EXPECT_EQ(dialog.Name(), c.result) << c.name;
        }
    }
}

TEST_F(ActionDialogsTest, RenamingToTheSameNameIsACancel)
{
    struct Case {
        const char* name;
        std::u16string typed;
        int result;
        std::u16string newName;
    } const cases[] = {
        {"unchanged", u"Old", DialogResult::Cancel, {}},
        {"changed", u"New", DialogResult::Ok, u"New"},
        {"emptied", u"", DialogResult::Ok, u""},
        {"the same after its line break goes", u"Ol\nd", DialogResult::Cancel, {}},
    };
    for (const Case& c : cases) {
        // The dialog opens on "Old". A result equal to it after line breaks are removed counts as
        // no rename and ends with Cancel, so "Ol\nd" is a Cancel while an empty name is an Ok.
        CMacroKeyRenameDlg dialog(platform, kNoWindow, u"Old");
        EXPECT_EQ(Play(dialog,
                       [&](WindowId w, HeadlessEditField& field) {
                           EXPECT_EQ(field.Text(), u"Old");
                           field.Replace(c.typed);
                           Click(w, kOk);
                       }),
                  c.result)
            << c.name;
        // NewName is only compared when the dialog confirmed.
        if (c.result == DialogResult::Ok) {
            EXPECT_EQ(dialog.NewName(), c.newName) << c.name;
        }
    }
}

TEST_F(ActionDialogsTest, ALongNameFromAFileIsOfferedWhole)
{
    const std::u16string longName(100, u'L');
    // The 100-character name is shown whole rather than cut, and OK on it unchanged gives Cancel
    // like any unchanged rename.
    CMacroKeyRenameDlg dialog(platform, kNoWindow, longName);
    EXPECT_EQ(Play(dialog,
                   [&](WindowId w, HeadlessEditField& field) {
                       EXPECT_EQ(field.Text(), longName);
                       Click(w, kOk);
                   }),
              DialogResult::Cancel);
}

} // namespace
} // namespace tarvik::test
