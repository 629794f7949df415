/*
 * Edits the key of one macro action. The starting key comes from the action's first byte, and each
 * capturable key from the keyboard hook updates currentKey_ and the centred key name. Confirm
 * writes the key back into the action, stops the capture and ends with OK. Cancel and destroy stop
 * the capture as well, and because StopCapture clears capturing_, the hook is stopped only once.
 */
#include "dialogs/macros/CActionKeyModifyDlg.h"

#include "KeyName.h"
#include "device/download/HidUsageTable.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "platform/VirtualKeys.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

namespace {

constexpr int kKeyNameDesignHeight = 22;
constexpr char16_t kKeyNameFace[] = u"Tahoma";
constexpr ColorRef kKeyNameColor = 0xFFFFFF;

} // namespace

CActionKeyModifyDlg::CActionKeyModifyDlg(Platform& platform, WindowId owner, MacroAction& action)
    : CMacroFieldDlg(platform, owner, MacroText::KeyTitle, MacroControlId::KeyEditorTitle)
    , action_(action)
    , currentKey_(action.bytes[0])
{
}

void CActionKeyModifyDlg::CreateValueField()
{
    keyName_ = AddControl(0, std::make_unique<CStaticText>(*this, MacroControlId::KeyEditorKeyName, ValueFieldRect(),
                                                           kKeyNameColor, TextFormat::Center,
                                                           std::u16string(KeyName(currentKey_))));
    keyName_->SetFont(Scaled(kKeyNameDesignHeight), kKeyNameFace);
}

bool CActionKeyModifyDlg::OnInitDialog()
{
    CMacroFieldDlg::OnInitDialog();
    // Whether a capture could start is not reported: without one the dialog still shows and ends.
    capturing_ = GetPlatform().GetKeyboardHook().Start(Window(), *this);
    return true;
}

void CActionKeyModifyDlg::OnHookKey(int virtualKey, LParam)
{
    // Only the low byte of the virtual key is kept, and it must pass IsCapturableKeyCode before it
    // replaces the current key.
    const auto key = std::uint8_t(virtualKey & 0xFF);
    if (IsCapturableKeyCode(key)) {
        currentKey_ = key;
        keyName_->SetCaption(std::u16string(KeyName(key)));
        InvalidateRect(keyName_->GetRect());
    }
}

bool CActionKeyModifyDlg::PreTranslateKeyDown(int virtualKey)
{
    // Only Return and Escape are reported as handled, and nothing else runs for them here. Every
    // other key goes on unhandled, without the base class's key translation.
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape;
}

void CActionKeyModifyDlg::Confirm()
{
    // The key is written before OK ends the dialog, so the action already holds it when the dialog
    // closes.
    action_.bytes[0] = currentKey_;
    StopCapture();
    OnOK();
}

void CActionKeyModifyDlg::OnCancel()
{
    StopCapture();
    CMacroFieldDlg::OnCancel();
}

void CActionKeyModifyDlg::OnDestroy()
{
    StopCapture();
    CMacroFieldDlg::OnDestroy();
}

void CActionKeyModifyDlg::StopCapture()
{
    if (capturing_)
        GetPlatform().GetKeyboardHook().Stop();
    capturing_ = false;
}

} // namespace tarvik
