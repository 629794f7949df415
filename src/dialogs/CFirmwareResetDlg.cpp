/*
 * Asks the factory-reset question in a centred, word-wrapped label under a wide question button
 * row; the base handles the buttons, and this class only makes Enter act as OK and swallows
 * Escape.
 */
#include "dialogs/CFirmwareResetDlg.h"

#include "dialogs/DialogIds.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/ControlConstants.h"

namespace tarvik {

CFirmwareResetDlg::CFirmwareResetDlg(Platform& platform, WindowId owner)
    : CNoticeDlg(platform, owner, kDesignSize, DialogSkin::CommonFrame, true)
{
}

void CFirmwareResetDlg::CreateControls(const Rect&)
{
    // kWideQuestionButtons decides whether a Cancel button appears beside close and OK.
    AddButtonRow(kWideQuestionButtons);
    AddControl(0, std::make_unique<CStaticText>(
                      *this, DialogControlId::Question, ScaledRect(0, 60, 429, 108), kNormalTextColor,
                      TextFormat::Center | TextFormat::VCenter | TextFormat::WordBreak | TextFormat::EditControl,
                      UiText(DialogText::FactoryResetQuestion)));
}

bool CFirmwareResetDlg::PreTranslateKeyDown(int virtualKey)
{
    if (virtualKey == VirtualKey::Return) {
        OnOK();
        return true;
    }
    return virtualKey == VirtualKey::Escape || CNoticeDlg::PreTranslateKeyDown(virtualKey);
}

} // namespace tarvik
