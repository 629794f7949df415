/*
 * Runs the dialog that the add and rename dialogs share. OnInitDialog builds the edit field after
 * the base dialog, and CreateControls adds the button row and the prompt. Enter and OK both go
 * through Confirm, which strips line breaks, warns about an empty name and otherwise passes the
 * name to Store. A failed Store ends the dialog with cancel and leaves Name() empty. OnDestroy
 * releases the field before the base class handles the destroy.
 */
#include "dialogs/CProfileNameDlg.h"

#include "dialogs/CAttentionDlg.h"
#include "dialogs/DialogIds.h"
#include "dialogs/TypedText.h"
#include "platform/EditField.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/UiFonts.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

CProfileNameDlg::CProfileNameDlg(Platform& platform, WindowId owner, const Look& look, std::u16string initialName)
    : CNoticeDlg(platform, owner, kDesignSize, DialogSkin::CommonFrame, true)
    , look_(look)
    , initialName_(std::move(initialName))
{
}

CProfileNameDlg::~CProfileNameDlg() = default;

bool CProfileNameDlg::OnInitDialog()
{
    CNoticeDlg::OnInitDialog();
    field_ = CreateEditField(ScaledRect(look_.fieldRect));
    field_->SetFont(EditFieldFont(Texts().Font()));
    field_->SetCentred(true);
    field_->SetText(initialName_);
    field_->SetFocus();
    return true;
}

void CProfileNameDlg::CreateControls(const Rect&)
{
    AddButtonRow(kWideQuestionButtons);
    auto prompt = std::make_unique<CStaticText>(*this, DialogControlId::Title, ScaledRect(look_.promptRect),
                                                kNormalTextColor, TextFormat::Left, UiText(look_.prompt));
    // The add dialog's prompt reaches under the close button; as the later control it would take
    // the button's presses.
    prompt->mouse = 0;
    AddControl(0, std::move(prompt));
}

bool CProfileNameDlg::PreTranslateKeyDown(int virtualKey)
{
    // Return goes to Confirm here, so pressing Enter confirms from inside the edit field as well.
    if (virtualKey == VirtualKey::Return)
        Confirm();
    // Return and Escape are both reported as handled, so Escape never reaches the base class and
    // does not cancel. Every other key goes to the base class.
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape
        || CNoticeDlg::PreTranslateKeyDown(virtualKey);
}

void CProfileNameDlg::OnOK() { Confirm(); }

void CProfileNameDlg::Confirm()
{
    const std::u16string name = WithoutLineBreaks(field_->Text());
    // An empty result after stripping, such as a name made only of line breaks, opens a modal
    // warning and leaves this dialog open so the user can type again.
    if (name.empty()) {
        CAttentionDlg warning(GetPlatform(), kNameWarningCaption, UiText(DialogText::EmptyName), Window());
        warning.DoModal();
        return;
    }
    if (!Store(name)) {
        OnCancel();
        return;
    }
    // name_ is set only after Store has accepted the name.
    name_ = name;
    CNoticeDlg::OnOK();
}

void CProfileNameDlg::OnDestroy()
{
    // The field is a child of the window and goes with it.
    field_.reset();
    CNoticeDlg::OnDestroy();
}

} // namespace tarvik
