/*
 * Adds a named profile through the name dialog's Store step and remembers the slot it went to.
 */
#include "dialogs/CAddProfileDlg.h"

#include "dialogs/DialogIds.h"
#include "settings/Settings.h"

namespace tarvik {

CAddProfileDlg::CAddProfileDlg(Platform& platform, WindowId owner, Settings& settings)
    : CProfileNameDlg(platform, owner, {DialogText::AddProfilePrompt, {10, 5, 420, 23}, {15, 65, 415, 87}}, u"")
    , settings_(settings)
{
}

bool CAddProfileDlg::Store(const std::u16string& name)
{
    // Store fails when AddProfile gives no slot, and slot_ is overwritten either way.
    slot_ = settings_.AddProfile(name);
    return slot_.has_value();
}

} // namespace tarvik
