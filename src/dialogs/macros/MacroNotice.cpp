#include "dialogs/macros/MacroNotice.h"

#include "dialogs/CAttentionDlg.h"
#include "dialogs/DialogIds.h"

namespace tarvik {

int ShowMacroNotice(CDlgBase& owner, int text)
{
    CAttentionDlg notice(owner.platform(), owner.Texts().Text(DialogText::Attention), owner.Texts().Text(text),
                         owner.Window());
    return notice.DoModal();
}

} // namespace tarvik
