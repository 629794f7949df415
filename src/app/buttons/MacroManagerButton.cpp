#include "app/buttons/MacroManagerButton.h"

#include "app/AppFolders.h"
#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "buttons/ButtonConstants.h"
#include "dialogs/macros/CMacroManagerDlg.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "macros/MacroStores.h"
#include "settings/Settings.h"
#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"

#include <algorithm>

namespace tarvik {

MacroManagerButton::MacroManagerButton(CDlgBase& window, Settings& settings, MainWindowActions& actions)
    : window_(window)
    , settings_(settings)
    , actions_(actions)
{
}

bool MacroManagerButton::OnControlEvent(unsigned id, LParam event)
{
    if (id != MainControl::MacroManager)
        return false;
    if (event == ControlEvent::Click)
        OpenManager();
    return true;
}

void MacroManagerButton::OpenManager()
{
    CMacroManagerDlg manager(window_.GetPlatform(), window_.Window(), Folders().config, settings_.CurrentProfile());
    (void)manager.DoModal();
    // The library file is the manager's result: read it back, and let the buttons' macros follow.
    // When it could not be written, the library in memory is the only copy: keep it.
    if (manager.LibrarySaved())
        (void)LoadMacroLibraryFile(Folders().config);
    else
        actions_.ShowAttention(MacroText::LibraryNotSaved);
    const ProfileSettings& profile = settings_.CurrentProfile();
    const bool macroButton = std::any_of(profile.buttons.begin(), profile.buttons.end(), [](const ButtonAssignment& b) {
        return b.Value.type == FunctionType::kMacro;
    });
    if (macroButton)
        actions_.ApplyNow({.keyAssignments = true});
    actions_.RefreshControls();
    actions_.MacroLibraryChanged();
}

} // namespace tarvik
