/*
 * Asks for the name of a new macro or folder. The form picks only the title, and the field starts
 * empty; Confirm strips line breaks and always ends with OK.
 */
#include "dialogs/macros/CMacroKeyOrFolderNameDlg.h"

#include "dialogs/TypedText.h"
#include "dialogs/macros/MacroDialogIds.h"

namespace tarvik {

CMacroKeyOrFolderNameDlg::CMacroKeyOrFolderNameDlg(Platform& platform, WindowId owner, Form form)
    : CMacroTextFieldDlg(platform, owner, form == Form::Macro ? MacroText::NewMacroTitle : MacroText::NewFolderTitle,
                         u"", kMaxMacroNameLength)
{
}

void CMacroKeyOrFolderNameDlg::Confirm()
{
    name_ = WithoutLineBreaks(FieldText());
    OnOK();
}

} // namespace tarvik
