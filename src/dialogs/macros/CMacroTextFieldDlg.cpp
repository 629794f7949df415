#include "dialogs/macros/CMacroTextFieldDlg.h"

#include "dialogs/macros/MacroDialogIds.h"
#include "platform/EditField.h"
#include "platform/VirtualKeys.h"
#include "ui/UiFonts.h"

namespace tarvik {

CMacroTextFieldDlg::CMacroTextFieldDlg(Platform& platform, WindowId owner, int titleText, std::u16string initialText,
                                       int maxLength)
    : CMacroFieldDlg(platform, owner, titleText, MacroControlId::FieldTitle)
    , initialText_(std::move(initialText))
    , maxLength_(maxLength)
{
}

void CMacroTextFieldDlg::CreateValueField()
{
    // A native field: "Tahoma", centred, black on white, the caret after the text, focused.
    field_ = platform().createEditField(Window(), ValueFieldRect());
    field_->setFont(EditFieldFont(Texts().Font()));
    field_->setCentred(true);
    field_->setColours(kNameFieldTextColour, kNameFieldBackground);
    field_->setMaxLength(maxLength_);
    field_->setText(initialText_);
    field_->setFocus();
}

std::u16string CMacroTextFieldDlg::FieldText() const { return field_ ? field_->text() : std::u16string{}; }

bool CMacroTextFieldDlg::preTranslateKeyDown(int virtualKey)
{
    if (virtualKey == VirtualKey::Return) {
        Confirm();
        return true;
    }
    return virtualKey == VirtualKey::Escape;
}

} // namespace tarvik
