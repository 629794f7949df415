// The main window's secondary dialogs: colour and DPI value editors, profile names, the choosers
// and the macro windows.
#include "app/CTarvikDlg.h"

#include "app/AppFolders.h"
#include "app/MainWindowIds.h"
#include "buttons/ButtonConstants.h"
#include "dialogs/CAddProfileDlg.h"
#include "dialogs/CEditProfileDlg.h"
#include "dialogs/CFireKeyDlg.h"
#include "dialogs/CQuickLaunchDlg.h"
#include "dialogs/CShortcutDlg.h"
#include "dialogs/ChooserMessages.h"
#include "dialogs/macros/CMacroManagerDlg.h"
#include "dialogs/macros/CMacroSelectDlg.h"
#include "dialogs/macros/MacroButtonAssignment.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "macros/MacroStores.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/popups/PopupResult.h"

#include <algorithm>

namespace tarvik {

namespace {

using namespace MainControl;

// Posted once the function menu is gone, to open the macro chooser.
constexpr std::uint32_t kOpenMacroSelect = 1064;

} // namespace

bool CTarvikDlg::OnDialogMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case ChooserMessage::RememberForKeyCombination:
    case ChooserMessage::RememberForRapidFire:
    case ChooserMessage::RememberForQuickLaunch:
        RememberChooserBox(unsigned(wParam));
        host().post(Window(), message == ChooserMessage::RememberForKeyCombination ? ChooserMessage::OpenKeyCombination
                              : message == ChooserMessage::RememberForRapidFire   ? ChooserMessage::OpenRapidFire
                                                                                  : ChooserMessage::OpenQuickLaunch,
                    0, 0);
        return true;
    case PopupMessage::RememberForMacro:
        RememberChooserBox(unsigned(wParam));
        host().post(Window(), kOpenMacroSelect, 0, 0);
        return true;
    case kOpenMacroSelect:
        (void)CMacroSelectDlg(platform(), Window()).DoModal();
        return true;
    case MacroMessage::MacroChosen:
        OnMacroChosen();
        return true;
    case ChooserMessage::OpenKeyCombination:
        (void)CShortcutDlg(platform(), Window()).DoModal();
        return true;
    case ChooserMessage::OpenRapidFire:
        (void)CFireKeyDlg(platform(), Window()).DoModal();
        return true;
    case ChooserMessage::OpenQuickLaunch:
        (void)CQuickLaunchDlg(platform(), Window()).DoModal();
        return true;
    case ChooserMessage::KeyCombinationChosen:
    case ChooserMessage::RapidFireChosen:
        if (const PopupResult* result = ResultOf(lParam))
            AssignFunction(chooserBox_, result->text, result->codes, nullptr);
        return true;
    case ChooserMessage::QuickLaunchChosen:
        if (const PopupResult* result = ResultOf(lParam)) {
            // The program's path stays with the button as the name of its (empty) macro copy.
            MacroKey launch;
            if (const std::u16string* path = PathOf(wParam))
                launch.name = *path;
            AssignFunction(chooserBox_, result->text, result->codes, &launch);
        }
        return true;
    default:
        return false;
    }
}

void CTarvikDlg::RememberChooserBox(unsigned box)
{
    CloseButtonMenus();
    chooserBox_ = box;
}

bool CTarvikDlg::AddProfile()
{
    return CAddProfileDlg(platform(), Window(), TheSettings()).DoModal() == DialogResult::Ok;
}

bool CTarvikDlg::RenameProfile(int slot)
{
    ProfileSettings* profile = TheSettings().Profiles().Profile(slot);
    return profile && CEditProfileDlg(platform(), Window(), *profile).DoModal() == DialogResult::Ok;
}

void CTarvikDlg::OnMacroChosen()
{
    ProfileSettings& profile = TheSettings().CurrentProfile();
    const std::size_t button = chooserBox_ - MainControl::FirstFunctionBox;
    if (AssignSelectedMacro(profile, button, Texts()))
        FinishAssignment(chooserBox_, profile.buttons[button].Name);
}

void CTarvikDlg::OnMacroManager()
{
    CMacroManagerDlg manager(platform(), Window(), Folders().config, TheSettings().CurrentProfile());
    (void)manager.DoModal();
    // The library file is the manager's result: read it back, and let the buttons' macros follow.
    // When it could not be written, the library in memory is the only copy: keep it.
    if (manager.LibrarySaved())
        (void)loadMacroLibraryFile(Folders().config);
    else
        ShowAttention(MacroText::LibraryNotSaved);
    const ProfileSettings& profile = TheSettings().CurrentProfile();
    const bool macroButton = std::any_of(profile.buttons.begin(), profile.buttons.end(), [](const ButtonAssignment& b) {
        return b.Value.type == FunctionType::kMacro;
    });
    if (macroButton)
        ApplyNow({.keyAssignments = true});
    RefreshControls();
    MacroLibraryChanged();
}

} // namespace tarvik
