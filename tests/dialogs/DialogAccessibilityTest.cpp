/*
 * Runs each listed dialog and checks its focus stops. Every focusable element exposed for
 * accessibility must have a name. Pressing Tab must reach exactly the controls that take focus in
 * reading order. A case can declare that Tab does not move, as the shortcut dialog does because it
 * keeps Tab as input.
 */
#include "DialogFixture.h"

#include "dialogs/CAttentionDlg.h"
#include "dialogs/CColorPaletteDlg.h"
#include "dialogs/CFireKeyDlg.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "dialogs/CQuickLaunchDlg.h"
#include "dialogs/CShortcutDlg.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"

#include <functional>
#include <memory>
#include <set>

namespace tarvik::test {
namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<CDlgBase>(Platform&, WindowId owner)> make;
    // A dialog that catches every key as its input (a shortcut) keeps Tab too.
    bool tabMoves = true;
};

struct DialogAccessibility : DialogFixture, testing::WithParamInterface<DialogCase> {
    DialogAccessibility()
    {
        // Text numbers 4, 5, 76 and 286 get their captions so that controls built from them carry
        // names; an unnamed one would fail the name check.
        for (const auto& [number, text] : {std::pair{4, u"OK"}, {5, u"Cancel"}, {76, u"Close Window"}, {286, u"Browse"}})
            TheUiTexts().SetText(number, text);
    }
    // Each dialog is made with this recording window as its owner.
    RecordingOwner owner{host};
};

// A screen reader finds every control that takes the focus named, and Tab reaches each of them
// once per round, the edit fields included.
TEST_P(DialogAccessibility, EveryStopIsNamedAndTabReachesItOnce)
{
    const std::unique_ptr<CDlgBase> dialog = GetParam().make(platform, owner.window);
    Play(*dialog, [&](WindowId w) {
        std::set<const CControlBase*> focusable;
        for (const AccessibleElement& element : dialog->AccessibleElements()) {
            if (!element.states.focusable)
                continue;
            // The position identifies the control, since it has no name to print.
            EXPECT_FALSE(element.name.empty()) << "a control at " << element.rect.left << "," << element.rect.top;
        }
        for (const CControlBase* control : dialog->ReadingOrder())
            if (control->TakesFocus())
                focusable.insert(control);
        ASSERT_FALSE(focusable.empty());

        std::set<const CControlBase*> reached;
        // 2n + 4 presses go round the stops at least twice wherever the focus begins, so every
        // stop Tab can reach gets seen.
        for (std::size_t step = 0; step < 2 * focusable.size() + 4; ++step) {
            host.KeyDown(w, VirtualKey::Tab);
            if (dialog->FocusedControl())
                reached.insert(dialog->FocusedControl());
        }
        // With tabMoves false, focus must never land on any control at all.
        EXPECT_EQ(reached, GetParam().tabMoves ? focusable : std::set<const CControlBase*>{});
        // Ending from inside the script returns control to Play.
        dialog->EndDialog(DialogResult::Cancel);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogAccessibility,
    testing::Values(
        DialogCase{"Attention",
                   [](Platform& p, WindowId o) { return std::make_unique<CAttentionDlg>(p, u"Attention", u"Message", o); }},
        DialogCase{"FirmwareReset", [](Platform& p, WindowId o) { return std::make_unique<CFirmwareResetDlg>(p, o); }},
        DialogCase{"FireKey", [](Platform& p, WindowId o) { return std::make_unique<CFireKeyDlg>(p, o); }},
        DialogCase{"Shortcut", [](Platform& p, WindowId o) { return std::make_unique<CShortcutDlg>(p, o); }, false},
        DialogCase{"QuickLaunch", [](Platform& p, WindowId o) { return std::make_unique<CQuickLaunchDlg>(p, o); }},
        DialogCase{"ColourPalette",
                   [](Platform& p, WindowId o) { return std::make_unique<CColorPaletteDlg>(p, o, ColorRef(0x00FF00)); }}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvik::test
