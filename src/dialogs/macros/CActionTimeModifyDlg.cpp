#include "dialogs/macros/CActionTimeModifyDlg.h"

#include "dialogs/TypedText.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroEditing.h"
#include "textfile/NumberText.h"

namespace tarvik {

namespace {

// Ample for every delay, and short enough that a paste cannot flood the field.
constexpr int kMaxDelayDigits = 32;

} // namespace

CActionTimeModifyDlg::CActionTimeModifyDlg(Platform& platform, WindowId owner, MacroAction& action)
    : CMacroTextFieldDlg(platform, owner, MacroText::DelayTitle, DecimalText(DelayOf(action)), kMaxDelayDigits,
                         Content::Digits)
    , action_(action)
{
}

void CActionTimeModifyDlg::Confirm()
{
    const int typed = LeadingNumber(FieldText(), int(kMaxTypedDelayMs)).value_or(0);
    action_ = DelayAction(std::uint32_t(typed));
    OnOK();
}

} // namespace tarvik
