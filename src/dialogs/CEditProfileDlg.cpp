/*
 * Renames a profile through CProfileNameDlg: the base gets the prompt with its two design
 * rectangles and the current name as start text, and Store writes the accepted name back into the
 * referenced profile.
 */
#include "dialogs/CEditProfileDlg.h"

#include "dialogs/DialogIds.h"
#include "settings/ProfileSettings.h"

namespace tarvik {

CEditProfileDlg::CEditProfileDlg(Platform& platform, WindowId owner, ProfileSettings& profile)
    : CProfileNameDlg(platform, owner, {DialogText::RenameProfilePrompt, {10, 5, 220, 23}, {11, 40, 306, 62}},
                      ProfileName(profile))
    , profile_(profile)
{
}

bool CEditProfileDlg::Store(const std::u16string& name)
{
    SetProfileName(profile_, name);
    return true;
}

} // namespace tarvik
