#pragma once

#include "dialogs/macros/CMacroTextFieldDlg.h"
#include "macros/MacroAction.h"

namespace tarvik {

// The delay editor: the delay of an action in milliseconds, typed. OK (or Enter) makes the
// caller's action a delay of the leading digits typed, at most 15 300 000 ms; a field without
// leading digits gives 0. Typing anything but a digit shows a notice; the character still goes in.
class CActionTimeModifyDlg final : public CMacroTextFieldDlg {
public:
    // `action` is changed on OK only; it must outlive the dialog.
    CActionTimeModifyDlg(Platform& platform, WindowId owner, MacroAction& action);

private:
    void Confirm() override;

    MacroAction& action_;
};

} // namespace tarvik
