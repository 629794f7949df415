/*
 * Checks the key-combination dialog: four modifier boxes and one key caught by the platform
 * keyboard hook make up a label and three codes that OK reports to the owner. PressKeys feeds keys
 * through the hook and lets the host deliver them, so the keys reach the dialog the way the hook
 * delivers them. The hook must be started only while the dialog runs, and a new dialog must start
 * with no key.
 */
#include "dialogs/CShortcutDlg.h"

#include "DialogFixture.h"

#include "dialogs/ChooserMessages.h"
#include "platform/VirtualKeys.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"

#include <array>
#include <functional>
#include <vector>

namespace tarvik::test {
namespace {

constexpr Rect kOk{260, 110, 329, 130};
constexpr Rect kCancel{350, 110, 419, 130};
constexpr Rect kClose{405, 4, 420, 19};
// The four modifier boxes, which clicks tick or untick.
constexpr Rect kShiftBox{25, 72, 36, 83};
constexpr Rect kCtrlBox{82, 72, 93, 83};
constexpr Rect kAltBox{139, 72, 150, 83};
constexpr Rect kWinBox{196, 72, 207, 83};

struct ShortcutDlgTest : DialogFixture {
    RecordingOwner owner{host};

    // Presses (and releases) keys through the keyboard hook and lets the dialog take them.
    void PressKeys(const std::vector<int>& keys)
    {
        for (const int key : keys) {
            platform.GetKeyboardHook().Press(key);
            platform.GetKeyboardHook().Release(key);
        }
        // Keys from the hook are queued, so the dialog reads them only once pending work is
        // processed.
        host.ProcessPending();
    }
};

// Labels always read in Ctrl, Shift, Alt, Win order, whatever order the boxes were clicked. The
// second code gets one bit per box, Ctrl 0x01, Shift 0x02, Alt 0x04 and Win 0x08, so all four give
// 0x0F. The third code is the key's, or 0 with no key. Only the last usable key counts, and
// modifier keys and the listed codes never replace it.
TEST_F(ShortcutDlgTest, OkSendsTheLabelAndTheBytesOfTheBoxesAndTheKey)
{
    struct Case {
        const char* name;
        std::vector<Rect> boxes;
        std::vector<int> keys;
        std::u16string label;
        // The first byte is 0x70 in every case.
        std::array<std::uint8_t, 3> bytes;
    } const cases[] = {
        {"Ctrl and Shift, no key", {kShiftBox, kCtrlBox}, {}, u"Ctrl+Shift", {0x70, 0x03, 0x00}},
        {"no box, a key", {}, {'A'}, u"A", {0x70, 0x00, 0x04}},
        {"Alt with F5", {kAltBox}, {VirtualKey::F1 + 4}, u"Alt+F5", {0x70, 0x04, 0x3E}},
        {"every box, in label order", {kWinBox, kAltBox, kShiftBox, kCtrlBox}, {VirtualKey::Delete},
         u"Ctrl+Shift+Alt+Win+Del", {0x70, 0x0F, 0x4C}},
        {"the last key counts", {kCtrlBox}, {'A', 'B'}, u"Ctrl+B", {0x70, 0x01, 0x05}},
        {"modifier keys never replace the key", {kWinBox},
         {'C', VirtualKey::LShift, VirtualKey::RShift, VirtualKey::LControl, VirtualKey::RControl, VirtualKey::LMenu,
          VirtualKey::RMenu, VirtualKey::LWin, VirtualKey::RWin},
         u"Win+C", {0x70, 0x08, 0x06}},
        {"mouse-action codes and keys without a usage are no keys", {},
         {'D', 0xE0, 0xE2, 0xE7, VirtualKey::Shift, 0x0C, 0x00}, u"D", {0x70, 0x00, 0x07}},
        {"Enter and Escape are keys like others", {kCtrlBox}, {VirtualKey::Escape, VirtualKey::Return}, u"Ctrl+Enter",
         {0x70, 0x01, 0x28}},
    };
    for (const Case& c : cases) {
        owner.reports.clear();
        CShortcutDlg dialog(platform, owner.window);
        const int result = Play(dialog, [&](WindowId w) {
            for (const Rect& box : c.boxes)
                ClickAt(w, box);
            PressKeys(c.keys);
            ClickAt(w, kOk);
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        ASSERT_EQ(owner.reports.size(), 1u) << c.name;
        const ChooserReport& report = owner.reports.front();
        EXPECT_EQ(report.message, ChooserMessage::KeyCombinationChosen) << c.name;
        EXPECT_EQ(report.block.text, c.label) << c.name;
        EXPECT_EQ(report.block.codes, c.bytes) << c.name;
        ASSERT_TRUE(dialog.Result()) << c.name;
        EXPECT_EQ(dialog.Result()->text, c.label) << c.name;
    }
}

// OK with no box and no key, or with a box ticked and then unticked, ends with Cancel and no
// report. Cancel and close send nothing even after a key was caught.
TEST_F(ShortcutDlgTest, NothingIsSentWithoutABoxOrAKeyOrWhenClosed)
{
    struct Case {
        const char* name;
        std::function<void(ShortcutDlgTest&, WindowId)> act;
    } const cases[] = {
        {"OK with nothing chosen", [](ShortcutDlgTest& t, WindowId w) { t.ClickAt(w, kOk); }},
        {"cancel",
         [](ShortcutDlgTest& t, WindowId w) {
             t.ClickAt(w, kCtrlBox);
             t.PressKeys({'A'});
             t.ClickAt(w, kCancel);
         }},
        {"close",
         [](ShortcutDlgTest& t, WindowId w) {
             t.PressKeys({'A'});
             t.ClickAt(w, kClose);
         }},
        {"a box ticked twice",
         [](ShortcutDlgTest& t, WindowId w) {
             t.ClickAt(w, kAltBox);
             t.ClickAt(w, kAltBox);
             t.ClickAt(w, kOk);
         }},
    };
    for (const Case& c : cases) {
        owner.reports.clear();
        CShortcutDlg dialog(platform, owner.window);
        const int result = Play(dialog, [&](WindowId w) { c.act(*this, w); });
        EXPECT_EQ(result, DialogResult::Cancel) << c.name;
        EXPECT_TRUE(owner.reports.empty()) << c.name;
        EXPECT_FALSE(dialog.Result()) << c.name;
    }
}

// Unlike the rapid-fire dialog, Return and Escape are not taken here, since KeyDown returns false,
// yet they still do not end the dialog. Closing stops the hook and leaves the open-dialog table.
TEST_F(ShortcutDlgTest, TheHookCatchesKeysOnlyWhileTheDialogIsOpen)
{
    CShortcutDlg dialog(platform, owner.window);
    Play(dialog, [&](WindowId w) {
        EXPECT_TRUE(platform.GetKeyboardHook().Started());
        EXPECT_EQ(OpenDialogs().At(0), w);
        PressKeys({'Q'});
        EXPECT_EQ(dialog.KeyName(), u"Q");
        // A left Shift now leaves the shown key as it was.
        PressKeys({VirtualKey::LShift});
        EXPECT_EQ(dialog.KeyName(), u"Q");
        EXPECT_FALSE(host.KeyDown(w, VirtualKey::Return));
        EXPECT_FALSE(host.KeyDown(w, VirtualKey::Escape));
        EXPECT_EQ(host.ActiveModalRuns(), 1) << "Enter and Escape end nothing";
        ClickAt(w, kClose);
    });
    EXPECT_FALSE(platform.GetKeyboardHook().Started());
    EXPECT_EQ(OpenDialogs().Count(), 0);

    // Opened again at once, it starts with no key.
    CShortcutDlg again(platform, owner.window);
    Play(again, [&](WindowId w) {
        EXPECT_TRUE(platform.GetKeyboardHook().Started());
        // The key from the earlier dialog is gone, so OK with nothing chosen sends no report.
        EXPECT_EQ(again.KeyName(), u"");
        ClickAt(w, kOk);
    });
    EXPECT_TRUE(owner.reports.empty());
}

} // namespace
} // namespace tarvik::test
