/*
 * Runs the macro chooser modally on the headless host and checks how a confirmed choice is copied
 * onto a profile button. The owner window receives MacroChosen and calls AssignSelectedMacro for
 * the button at index 1, so the test sees the result in the profile. Run queues the chooser's
 * script before DoModal starts it, because the host plays a script only when a modal dialog opens.
 * The other tests call AssignSelectedMacro directly to see what a folder, no selection, an unknown
 * button index and a repeated macro do.
 */
#include "MacroWindowFixture.h"

#include "dialogs/macros/CMacroSelectDlg.h"
#include "dialogs/macros/MacroButtonAssignment.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"

namespace tarvik::test {
namespace {

// These are design rectangles of the chooser's OK and close buttons, clicked through the fixture's
// Click, which scales them.
constexpr Rect kOk{232, 333, 297, 356};
constexpr Rect kClose{505, 3, 520, 18};

// The main window's part: on MacroChosen it assigns the selected macro to button 2.
class ButtonOwner final : public WindowHandler {
public:
    ButtonOwner(ProfileSettings& profile) : profile_(profile) {}
    // Only MacroChosen is acted on. Each arrival is counted and must assign successfully.
    MessageResult OnMessage(std::uint32_t message, WParam, LParam) override
    {
        if (message == MacroMessage::MacroChosen) {
            ++chosen;
            EXPECT_TRUE(AssignSelectedMacro(profile_, 1, TheUiTexts()));
        }
        return 0;
    }
    int chosen = 0;

private:
    ProfileSettings& profile_;
};

struct MacroSelectTest : MacroWindowFixture {
    ButtonOwner owner{profile};
    WindowId ownerWindow = host.CreateWindow(owner, {});

    // The script is registered first so it is ready when DoModal opens the chooser. DoModal
    // returns the dialog result once the script has closed it.
    int Run(const std::function<void(WindowId)>& script)
    {
        CMacroSelectDlg chooser(platform, ownerWindow);
        ExpectDialog(script);
        return chooser.DoModal();
    }
};

TEST_F(MacroSelectTest, ConfirmingAMacroAssignsItToTheButton)
{
    const MacroItemLocation folder = AddFolder(u"Folder");
    const MacroItemLocation macro = AddMacro(u"Combo", folder);
    MacroKey& combo = MacroAt(macro);
    ASSERT_TRUE(combo.InsertAction(0, MacroAction{{0x41, 0, 0, 0}}));
    combo.MacroCommandActionNum = 1;
    TheMacroLibrary().ItemAt(folder)->isOpen = true;
    SelectedMacroLocation() = macro;
    // Before the chooser opens, the folder is open and the macro is selected, so the checks inside
    // show that the chooser resets both.
    const int result = Run([&](WindowId w) {
        EXPECT_EQ(OpenDialogs().At(0), w);
        EXPECT_EQ(TheMacroLibrary().VisibleRowCount(), 1) << "folders closed";
        EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage) << "nothing selected";
        // Return and Escape are both handled, yet the later ActiveModalRuns check shows the
        // chooser still running.
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
        EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
        // OK with nothing, then with the folder selected: a notice, and the chooser stays.
        ExpectNotice();
        Click(w, kOk);
        Click(w, ChooserTreeRow(0));
        ExpectNotice();
        Click(w, kOk);
        EXPECT_EQ(host.ActiveModalRuns(), 1);
        EXPECT_EQ(owner.chosen, 0);
        // Double-clicking row 0 opens the folder, which puts the macro on row 1.
        host.DoubleClick(w, Centre(ChooserTreeRow(0)));
        Click(w, ChooserTreeRow(1));
        Click(w, kOk);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    // Text 234 appears twice: once for OK with nothing selected and once for OK on the folder.
    EXPECT_EQ(notices, (std::vector<std::u16string>{TestText(234), TestText(234)}));
    EXPECT_EQ(owner.chosen, 1);
    const ButtonAssignment& button = profile.buttons[1];
    // The name is text 190 followed by the macro name. The macro's content and index are copied
    // onto the button.
    EXPECT_EQ(button.Name, TestText(190) + u"Combo");
    EXPECT_EQ(button.Value, (KeyAssignment{0x90, 0x00, 0x00}));
    EXPECT_EQ(button.MacroKeyIndex, combo.MacroKeyIndex);
    EXPECT_EQ(button.MacroKey.MacroActionNum(), 1u);
    EXPECT_EQ(button.MacroKey.Action(0), combo.Action(0));
    EXPECT_EQ(profile.buttons[0], ProfileSettings{}.buttons[0]) << "only the remembered button";
}

TEST_F(MacroSelectTest, ClosingChangesNothing)
{
    AddMacro(u"Combo");
    const ProfileSettings before = profile;
    const int result = Run([&](WindowId w) {
        Click(w, ChooserTreeRow(0));
        Click(w, kClose);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_EQ(owner.chosen, 0);
    EXPECT_EQ(profile, before);
}

TEST_F(MacroSelectTest, AssigningWhatIsNoMacroClearsTheButton)
{
    const MacroItemLocation folder = AddFolder(u"Folder");
    profile.buttons[1].Name = u"old";
    profile.buttons[1].Value = {0x70, 0x01, 0x04};
    profile.buttons[1].MacroKeyIndex = 7;
    // Both a folder and an empty location clear the button: the name becomes text 34, the value
    // becomes the default and the macro becomes empty. The call still reports success.
    for (const MacroItemLocation& selected : {folder, MacroItemLocation{}}) {
        SelectedMacroLocation() = selected;
        EXPECT_TRUE(AssignSelectedMacro(profile, 1, TheUiTexts()));
        EXPECT_EQ(profile.buttons[1].Name, TestText(34));
        EXPECT_EQ(profile.buttons[1].Value, KeyAssignment{});
        EXPECT_EQ(profile.buttons[1].MacroKey.MacroActionNum(), 0u);
    }
    const MacroItemLocation macro = AddMacro(u"M");
    SelectedMacroLocation() = macro;
    const ProfileSettings before = profile;
    // Button index 8 is refused, and the profile is left as it was.
    EXPECT_FALSE(AssignSelectedMacro(profile, 8, TheUiTexts()));
    EXPECT_EQ(profile, before);
}

TEST_F(MacroSelectTest, TheSameMacroOnTwoButtonsIsTwoCopies)
{
    const MacroItemLocation macro = AddMacro(u"Twice");
    SelectedMacroLocation() = macro;
    ASSERT_TRUE(AssignSelectedMacro(profile, 0, TheUiTexts()));
    ASSERT_TRUE(AssignSelectedMacro(profile, 2, TheUiTexts()));
    EXPECT_EQ(profile.buttons[0].MacroKey, profile.buttons[2].MacroKey);
    // The two buttons hold equal content at different addresses, so each has its own copy.
    EXPECT_NE(&profile.buttons[0].MacroKey, &profile.buttons[2].MacroKey);
    EXPECT_EQ(profile.buttons[2].MacroKeyIndex, MacroAt(macro).MacroKeyIndex);
}

} // namespace
} // namespace tarvik::test
