// The main window's secondary dialogs: colour and DPI value editors, profile names, the choosers
// and the macro windows.
#include "app/CTarvikDlg.h"

#include "app/AppFolders.h"
#include "app/MainWindowIds.h"
#include "buttons/ButtonConstants.h"
#include "macros/MacroStores.h"
#include "settings/SettingsStores.h"

#include <algorithm>

namespace tarvik {

void CTarvikDlg::OnColourSlotEdit(int) {}

void CTarvikDlg::OnDpiColourEdit(int) {}

void CTarvikDlg::OnDpiValueEdit(int) {}

bool CTarvikDlg::AddProfile() { return false; }

bool CTarvikDlg::RenameProfile(int) { return false; }

void CTarvikDlg::OnMacroManager()
{
    // The library file is the manager's result: read it back, and let the buttons' macros follow.
    loadMacroLibraryFile(Folders().config);
    const ProfileSettings& profile = TheSettings().CurrentProfile();
    const bool macroButton = std::any_of(profile.buttons.begin(), profile.buttons.end(), [](const ButtonAssignment& b) {
        return b.Value.type == FunctionType::kMacro;
    });
    if (macroButton) {
        requests_.keyAssignments = true;
        RunApplyPass();
    }
    RefreshControls();
    refreshMacroCopies_ = true;
}

} // namespace tarvik
