// What the main window shows about the mouse and how it is reached while hidden: the battery
// display, the tray icon, the two launch buttons and the hidden support message.
#include "app/CTarvikDlg.h"

#include "app/AppIdentity.h"
#include "app/MainWindowIds.h"
#include "app/TrayTooltip.h"
#include "app/buttons/ButtonFunctions.h"
#include "device/DeviceStatus.h"
#include "dialogs/CAttentionDlg.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "settings/NumberText.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiResources.h"
#include "ui/UiScale.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

namespace {

constexpr int kBatteryStep = 25;
constexpr int kBatteryStepLimit = 100;
constexpr char16_t kSupportCaption[] = u"技术支持:";

int BatteryModeOf(ChargeState charge)
{
    switch (charge) {
    case ChargeState::Charging: return BatteryMode::Charging;
    case ChargeState::Charged: return BatteryMode::Full;
    case ChargeState::OnBattery: break;
    }
    return BatteryMode::Level;
}

} // namespace

void CTarvikDlg::HideWindow()
{
    // Drop-downs do not stay behind on the desktop.
    buttons_->CloseMenus();
    ClosePopup(MainPopupSlot::Menu);
    ClosePopup(MainPopupSlot::ProfileMenu);
    // Without a notification area a hidden window could not be found again: it goes to the task
    // bar instead.
    if (trayAvailable_)
        host().hide(Window());
    else if (!host().windowState(Window()).minimised)
        host().minimise(Window());
}

void CTarvikDlg::UpdateBatteryDisplay()
{
    // A mouse that stopped answering: its last level is no longer known, the gauge stands empty.
    const bool answering = status_->Answering();
    const std::uint8_t percent = answering ? status_->BatteryPercentShown() : 0;
    const ChargeState charge = answering ? status_->Charge() : ChargeState::OnBattery;
    batteryStep_ += kBatteryStep;
    if (batteryStep_ > kBatteryStepLimit)
        batteryStep_ = kBatteryStep;
    if (auto* gauge = FindControlAs<CBattery>(MainControl::BatteryGauge)) {
        const int mode = BatteryModeOf(charge);
        // The gauge repaints only when it shows something new: idle ticks cost nothing.
        const bool changed = gauge->level != percent || gauge->mode != mode ||
                             (mode == BatteryMode::Charging && gauge->chargeLevel != batteryStep_);
        gauge->level = percent;
        gauge->mode = mode;
        gauge->chargeLevel = batteryStep_;
        if (changed)
            InvalidateRect(gauge->GetRect());
    }
    if (auto* text = FindControlAs<CStaticText>(MainControl::BatteryPercent)) {
        const std::u16string caption = answering ? DecimalText(percent) + u"%" : std::u16string(kUnknownBattery);
        const int visible = charge == ChargeState::Charging ? 0 : 1;
        if (text->Caption() != caption || text->visible != visible) {
            text->SetCaption(caption);
            text->SetVisible(visible);
            InvalidateRect(text->GetRect());
        }
    }
}

void CTarvikDlg::BatteryReported() { UpdateTrayTooltip(); }

void CTarvikDlg::UpdateTrayTooltip()
{
    if (!trayAvailable_)
        return;
    std::optional<TrayBattery> battery;
    if (status_->BatteryKnown())
        battery = TrayBattery{status_->BatteryPercentShown(), status_->Charge()};
    const TrayTexts texts{UiText(AppText::BatteryPanel), UiText(AppText::BatteryCharging),
                          UiText(AppText::BatteryCharged), UiText(AppText::ChangesWaiting),
                          UiText(AppText::MouseNotAnswering)};
    platform().tray().setTooltip(TrayTooltip(kAppName, texts, battery, status_->Answering(), ChangesWaiting()));
}

void CTarvikDlg::OnActivation()
{
    if (shown_ && linked_) {
        host().bringToForeground(Window());
        host().restore(Window());
    } else {
        // The window comes up if the mouse reports a live link, in a run started hidden as well:
        // here the user asks for it.
        status_->MakeStatusQuery();
        if (!shown_ && linked_)
            ShowForLink();
    }
}

bool CTarvikDlg::AddTrayIcon()
{
    // The menu stands ready with the icon: desktops that draw it themselves have it at hand for the
    // right click, without asking the program and waiting for its answer.
    const TrayMenu menu{AppMessage::TrayMenuChoice,
                        {{TrayCommand::Show, UiText(AppText::TrayShow)},
                         {0, u""},
                         {TrayCommand::Exit, UiText(AppText::TrayExit)}}};
    return platform().tray().add(Window(), kTrayIconId, AppMessage::TrayCallback, kAppIconResource, kAppName, menu);
}

void CTarvikDlg::OnTrayCallback(WParam iconId, LParam event)
{
    if (iconId != WParam(kTrayIconId))
        return;
    // Desktops whose notification area reports single clicks only get the double click's action.
    if (event == TrayEvent::LeftDoubleClick || event == TrayEvent::LeftClick)
        OnActivation();
}

void CTarvikDlg::OnTrayMenuChoice(int command)
{
    if (command == TrayCommand::Show)
        OnActivation();
    else if (command == TrayCommand::Exit)
        CloseAllAndEnd();
}

bool CTarvikDlg::OnLaunchButton(unsigned id)
{
    if (id == MainControl::MouseSettings) {
        if (!platform().shell().openMouseSettings())
            ShowAttention(AppText::NoMouseSettingsProgram);
    } else if (id == MainControl::WebLink && kMakerWebAddress[0] != u'\0')
        (void)platform().shell().openUrl(kMakerWebAddress);
    else
        return false;
    return true;
}

bool CTarvikDlg::preTranslateKeyDown(int virtualKey)
{
    // Enter and Escape would end an ordinary dialog; the main window ends only on purpose. Enter
    // still clicks the control that has the keyboard focus.
    if (virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape) {
        supportKeys_.Reset();
        if (virtualKey == VirtualKey::Return)
            (void)CDlgBase::preTranslateKeyDown(virtualKey);
        return true;
    }
    if (CDlgBase::preTranslateKeyDown(virtualKey))
        return true;
    if (supportKeys_.OnKey(virtualKey))
        CAttentionDlg(platform(), kSupportCaption, std::u16string(kSupportCaption) + kSupportContact, Window())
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
