#include "dialogs/macros/CMacroKeyRenameDlg.h"

#include "dialogs/TypedText.h"
#include "dialogs/macros/MacroDialogIds.h"

#include <algorithm>

namespace tarvik {

CMacroKeyRenameDlg::CMacroKeyRenameDlg(Platform& platform, WindowId owner, std::u16string currentName)
    // A longer name from a file is offered whole, so that OK on it changes nothing.
    : CMacroTextFieldDlg(platform, owner, MacroText::RenameTitle, currentName,
                         std::max(kMaxMacroNameLength, int(currentName.size())))
    , currentName_(std::move(currentName))
{
}

void CMacroKeyRenameDlg::Confirm()
{
    newName_ = WithoutLineBreaks(FieldText());
    if (newName_ == currentName_)
        OnCancel();
    else
        OnOK();
}

} // namespace tarvik
