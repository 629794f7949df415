#pragma once

#include "dialogs/macros/CMacroTextFieldDlg.h"

#include <string>

namespace tarvik {

// Asks for the name of a new macro or folder. OK (or Enter) ends with OK whatever was typed, the
// empty text included: the caller refuses empty and taken names.
class CMacroKeyOrFolderNameDlg final : public CMacroTextFieldDlg {
public:
    enum class Form { Macro, Folder };

    CMacroKeyOrFolderNameDlg(Platform& platform, WindowId owner, Form form);

    // After OK: the name typed, without line breaks.
    const std::u16string& Name() const { return name_; }

private:
    void Confirm() override;

    std::u16string name_;
};

} // namespace tarvik
