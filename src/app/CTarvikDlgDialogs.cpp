// The main window's profile name dialogs.
#include "app/CTarvikDlg.h"

#include "dialogs/CAddProfileDlg.h"
#include "dialogs/CEditProfileDlg.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"

namespace tarvik {

// Returns true only when the add dialog closes with Ok; the dialog is handed the settings store
// itself, so any change is made there rather than passed back.
bool CTarvikDlg::AddProfile()
{
    return CAddProfileDlg(platform(), Window(), TheSettings()).DoModal() == DialogResult::Ok;
}

bool CTarvikDlg::RenameProfile(int slot)
{
    ProfileSettings* profile = TheSettings().Profiles().Profile(slot);
    // A slot with no profile yields false without opening the dialog; otherwise the dialog edits
    // that profile in place.
    return profile && CEditProfileDlg(platform(), Window(), *profile).DoModal() == DialogResult::Ok;
}

} // namespace tarvik
