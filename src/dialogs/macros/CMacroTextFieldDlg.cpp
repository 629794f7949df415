/*
 * Builds the single edit field of the macro name and delay dialogs and routes its keys: Enter runs
 * Confirm and Escape is swallowed. A digits-only field reports stray characters through a posted
 * message, which OnMessage turns into a notice.
 */
#include "dialogs/macros/CMacroTextFieldDlg.h"

#include "dialogs/DialogIds.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroNotice.h"
#include "platform/EditField.h"
#include "platform/VirtualKeys.h"
#include "ui/UiFonts.h"

namespace tarvik {

CMacroTextFieldDlg::CMacroTextFieldDlg(Platform& platform, WindowId owner, int titleText, std::u16string initialText,
                                       int maxLength, Content content)
    : CMacroFieldDlg(platform, owner, titleText, MacroControlId::FieldTitle)
    , initialText_(std::move(initialText))
    , maxLength_(maxLength)
    , content_(content)
{
}

void CMacroTextFieldDlg::CreateValueField()
{
    // A native field: "Tahoma", centred, black on white, the caret after the text, focused.
    field_ = CreateEditField(ValueFieldRect());
    field_->SetFont(EditFieldFont(Texts().Font()));
    field_->SetCentred(true);
    field_->SetMaxLength(maxLength_);
    if (content_ == Content::Digits) {
        // The notice opens after the key, from the queue, not inside the field's key handling.
        field_->SetCharacterHandler([this](char16_t c) {
            // Any character outside 0..9 triggers the warning, a letter or a minus sign for
            // example; it is not filtered out.
            if (c < u'0' || c > u'9')
                Host().Post(Window(), DialogMessage::DigitsOnlyWarning, 0, 0);
        });
    }
    field_->SetText(initialText_);
    field_->SetFocus();
}

std::u16string CMacroTextFieldDlg::FieldText() const
{
    // Before CreateValueField has run there is no field, so the text is empty rather than a null
    // access.
    return field_ ? field_->Text() : std::u16string{};
}

MessageResult CMacroTextFieldDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == DialogMessage::DigitsOnlyWarning) {
        ShowMacroNotice(*this, DialogText::DigitsOnly);
        return 0;
    }
    return CMacroFieldDlg::OnMessage(message, wParam, lParam);
}

bool CMacroTextFieldDlg::PreTranslateKeyDown(int virtualKey)
{
    // Enter confirms through the inherited Confirm and is consumed, so the dialog's default Enter
    // handling never sees it.
    if (virtualKey == VirtualKey::Return) {
        Confirm();
        return true;
    }
    return virtualKey == VirtualKey::Escape || CMacroFieldDlg::PreTranslateKeyDown(virtualKey);
}

} // namespace tarvik
