#include "dialogs/macros/CActionTimeModifyDlg.h"

#include "dialogs/macros/FieldText.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroEditing.h"
#include "dialogs/macros/MacroNotice.h"
#include "settings/NumberText.h"

namespace tarvik {

namespace {

// Ample for every delay, and short enough that a paste cannot flood the field.
constexpr int kMaxDelayDigits = 32;

} // namespace

CActionTimeModifyDlg::CActionTimeModifyDlg(Platform& platform, WindowId owner, MacroAction& action)
    : CMacroTextFieldDlg(platform, owner, MacroText::DelayTitle, DecimalText(DelayOf(action)), kMaxDelayDigits)
    , action_(action)
{
}

void CActionTimeModifyDlg::Confirm()
{
    action_ = DelayAction(LeadingDecimal(FieldText(), kMaxTypedDelayMs));
    OnOK();
}

bool CActionTimeModifyDlg::preTranslateKeyDown(int virtualKey)
{
    if (TypesNonDigit(virtualKey))
        host().post(Window(), MacroMessage::ShowDigitsOnly, 0, 0);
    return CMacroTextFieldDlg::preTranslateKeyDown(virtualKey);
}

MessageResult CActionTimeModifyDlg::onMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == MacroMessage::ShowDigitsOnly) {
        ShowMacroNotice(*this, MacroText::DigitsOnly);
        return 0;
    }
    return CMacroTextFieldDlg::onMessage(message, wParam, lParam);
}

} // namespace tarvik
