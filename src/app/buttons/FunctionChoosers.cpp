/*
 * Opens the chooser dialogs that function menu rows ask for, and passes their results to
 * ButtonFunctions. A request first closes the menus and stores its box in chooserBox_. It then
 * posts a second message to the window, so the modal dialog opens while handling that later
 * message rather than inside the menu's report. Each chooser's result message assigns the function
 * to the stored box. Only one box is remembered at a time, so a new request replaces the previous
 * one.
 */
#include "app/buttons/FunctionChoosers.h"

#include "app/MainWindowIds.h"
#include "app/buttons/ButtonFunctions.h"
#include "dialogs/CFireKeyDlg.h"
#include "dialogs/CQuickLaunchDlg.h"
#include "dialogs/CShortcutDlg.h"
#include "dialogs/ChooserMessages.h"
#include "dialogs/macros/CMacroSelectDlg.h"
#include "dialogs/macros/MacroButtonAssignment.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "settings/Settings.h"
#include "ui/CDlgBase.h"
#include "ui/popups/PopupResult.h"

namespace tarvik {

FunctionChoosers::FunctionChoosers(CDlgBase& window, Settings& settings, ButtonFunctions& buttons)
    : window_(window)
    , settings_(settings)
    , buttons_(buttons)
{
}

bool FunctionChoosers::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    Platform& platform = window_.GetPlatform();
    const WindowId window = window_.Window();
    switch (message) {
    case ChooserMessage::RememberForKeyCombination:
    case ChooserMessage::RememberForRapidFire:
    case ChooserMessage::RememberForQuickLaunch:
        RememberBox(unsigned(wParam));
        // Each remember message is mapped to its own open message; the last remaining case, quick
        // launch, falls through the conditional chain.
        window_.Host().Post(window,
                            message == ChooserMessage::RememberForKeyCombination  ? ChooserMessage::OpenKeyCombination
                                : message == ChooserMessage::RememberForRapidFire ? ChooserMessage::OpenRapidFire
                                                                                  : ChooserMessage::OpenQuickLaunch,
                            0, 0);
        return true;
    case PopupMessage::RememberForMacro:
        RememberBox(unsigned(wParam));
        window_.Host().Post(window, ChooserMessage::OpenMacroSelect, 0, 0);
        return true;
    case ChooserMessage::OpenMacroSelect:
        (void)CMacroSelectDlg(platform, window).DoModal();
        return true;
    case MacroMessage::MacroChosen:
        OnMacroChosen();
        return true;
    case ChooserMessage::OpenKeyCombination:
        (void)CShortcutDlg(platform, window).DoModal();
        return true;
    case ChooserMessage::OpenRapidFire:
        (void)CFireKeyDlg(platform, window).DoModal();
        return true;
    case ChooserMessage::OpenQuickLaunch:
        (void)CQuickLaunchDlg(platform, window).DoModal();
        return true;
    case ChooserMessage::KeyCombinationChosen:
    case ChooserMessage::RapidFireChosen:
        // A null result leaves the button unchanged; the key combination and rapid fire choosers
        // share this path and carry no macro.
        if (const PopupResult* result = ResultOf(lParam))
            buttons_.AssignFunction(chooserBox_, result->text, result->codes, nullptr);
        return true;
    case ChooserMessage::QuickLaunchChosen:
        if (const PopupResult* result = ResultOf(lParam)) {
            // The program's path stays with the button as the name of its (empty) macro copy.
            MacroKey launch;
            // Without a path, the macro copy keeps its default name.
            if (const std::u16string* path = PathOf(wParam))
                launch.name = *path;
            buttons_.AssignFunction(chooserBox_, result->text, result->codes, &launch);
        }
        return true;
    default:
        return false;
    }
}

void FunctionChoosers::RememberBox(unsigned box)
{
    buttons_.CloseMenus();
    chooserBox_ = box;
}

void FunctionChoosers::OnMacroChosen()
{
    ProfileSettings& profile = settings_.CurrentProfile();
    // The button index is the stored box's offset from FirstFunctionBox.
    const std::size_t button = chooserBox_ - MainControl::FirstFunctionBox;
    // Only when AssignSelectedMacro reports success does the box caption take the button's stored
    // name and the rest of the assignment run.
    if (AssignSelectedMacro(profile, button, window_.Texts()))
        buttons_.FinishAssignment(chooserBox_, profile.buttons[button].Name);
}

} // namespace tarvik
