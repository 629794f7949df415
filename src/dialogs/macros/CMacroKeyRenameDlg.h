#pragma once

#include "dialogs/macros/CMacroTextFieldDlg.h"

#include <string>

namespace tarvik {

// Asks for a new name of a macro or folder, starting from its current name. OK (or Enter) ends
// with OK only when the name typed differs from the current one, otherwise with cancel.
class CMacroKeyRenameDlg final : public CMacroTextFieldDlg {
public:
    CMacroKeyRenameDlg(Platform& platform, WindowId owner, std::u16string currentName);

    // After OK: the new name, without line breaks (possibly empty: the caller refuses that).
    const std::u16string& NewName() const { return newName_; }

private:
    void Confirm() override;

    std::u16string currentName_;
    std::u16string newName_;
};

} // namespace tarvik
