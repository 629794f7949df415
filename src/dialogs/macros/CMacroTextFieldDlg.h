#pragma once

#include "dialogs/macros/CMacroFieldDlg.h"
#include "platform/EditField.h"

#include <memory>
#include <string>

namespace tarvik {

// The dialogs that type into an edit field (the delay editor and the name dialogs): Enter
// confirms, Escape is swallowed, so neither key closes the dialog by itself. A field for digits
// answers every other character typed with a notice; the character still goes in.
class CMacroTextFieldDlg : public CMacroFieldDlg {
public:
    bool PreTranslateKeyDown(int virtualKey) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    // The field's text as typed; empty before the window exists.
    std::u16string FieldText() const;
    EditField* Field() const { return field_.get(); }

protected:
    enum class Content { Text, Digits };

    // The field starts with `initialText` and takes at most `maxLength` characters.
    CMacroTextFieldDlg(Platform& platform, WindowId owner, int titleText, std::u16string initialText, int maxLength,
                       Content content = Content::Text);
    void CreateValueField() override;

private:
    std::u16string initialText_;
    int maxLength_;
    Content content_;
    std::unique_ptr<EditField> field_;
};

} // namespace tarvik
