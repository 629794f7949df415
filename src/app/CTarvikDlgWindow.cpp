// How the main window is hidden and brought back, what the battery and tray parts are told, the
// two launch buttons and the keys, with the hidden support message.
#include "app/CTarvikDlg.h"

#include "app/AppIdentity.h"
#include "app/MainWindowIds.h"
#include "app/buttons/ButtonFunctions.h"
#include "app/status/BatteryDisplay.h"
#include "app/tray/Tray.h"
#include "device/DeviceStatus.h"
#include "dialogs/CAttentionDlg.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/UiScale.h"

namespace tarvik {

namespace {

constexpr char16_t kSupportCaption[] = u"技术支持:";

} // namespace

void CTarvikDlg::HideWindow()
{
    // Drop-downs do not stay behind on the desktop.
    buttons_->CloseMenus();
    ClosePopup(MainPopupSlot::Menu);
    ClosePopup(MainPopupSlot::ProfileMenu);
    // Without a notification area a hidden window could not be found again: it goes to the task
    // bar instead.
    if (tray_->Available())
        Host().Hide(Window());
    else if (!Host().GetWindowState(Window()).minimised)
        Host().Minimise(Window());
}

void CTarvikDlg::UpdateBatteryDisplay() { battery_->Update(); }

void CTarvikDlg::BatteryReported() { tray_->UpdateTooltip(ChangesWaiting()); }

void CTarvikDlg::ShowOnRequest()
{
    autoShown_ = false;
    shown_ = true;
    Host().BringToForeground(Window());
    Host().Restore(Window());
}

void CTarvikDlg::ShowLanguageNotice()
{
    OpenNotice(languageNotice_, {UiText(AppText::LanguageAtNextStart), CAttentionDlg::kMessageLines, {}});
}

void CTarvikDlg::OnActivation()
{
    if (shown_ && linked_) {
        Host().BringToForeground(Window());
        Host().Restore(Window());
    } else {
        // The window comes up if the mouse reports a live link, in a run started hidden as well:
        // here the user asks for it.
        status_->MakeStatusQuery();
        if (!shown_ && linked_)
            ShowForLink();
    }
}

bool CTarvikDlg::OnLaunchButton(unsigned id)
{
    if (id == MainControl::MouseSettings) {
        if (!GetPlatform().GetShell().OpenMouseSettings())
            ShowAttention(AppText::NoMouseSettingsProgram);
    } else if (id == MainControl::WebLink && kMakerWebAddress[0] != u'\0')
        (void)GetPlatform().GetShell().OpenUrl(kMakerWebAddress);
    else
        return false;
    return true;
}

bool CTarvikDlg::PreTranslateKeyDown(int virtualKey)
{
    // Enter and Escape would end an ordinary dialog; the main window ends only on purpose. Enter
    // still clicks the control that has the keyboard focus.
    if (virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape) {
        supportKeys_.Reset();
        if (virtualKey == VirtualKey::Return)
            (void)CDlgBase::PreTranslateKeyDown(virtualKey);
        return true;
    }
    if (CDlgBase::PreTranslateKeyDown(virtualKey))
        return true;
    if (supportKeys_.OnKey(virtualKey))
        CAttentionDlg(GetPlatform(), kSupportCaption, std::u16string(kSupportCaption) + kSupportContact, Window())
            .DoModal();
    return false;
}

int CTarvikDlg::ReadingColumn(const Rect& rect) const
{
    // The left column, the mouse in the centre, the accordion on the right, the strip along the
    // bottom, and the title bar's buttons last.
    if (rect.top < Scaled(kTitleBarBottom))
        return 4;
    if (rect.top >= Scaled(kBottomStripTop))
        return 3;
    if (rect.left < Scaled(kCentreLeft))
        return 0;
    return rect.left < Scaled(kSectionLeft) ? 1 : 2;
}

} // namespace tarvik
