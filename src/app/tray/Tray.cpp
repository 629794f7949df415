#include "app/tray/Tray.h"

#include "app/AppIdentity.h"
#include "app/MainWindowIds.h"
#include "app/TrayTooltip.h"
#include "device/DeviceStatus.h"
#include "settings/SettingsStores.h"
#include "ui/CDlgBase.h"
#include "ui/UiResources.h"

namespace tarvik {

Tray::Tray(CDlgBase& window, const DeviceStatus& status)
    : window_(window)
    , status_(status)
{
}

void Tray::Add()
{
    // The menu stands ready with the icon: desktops that draw it themselves have it at hand for the
    // right click, without asking the program and waiting for its answer.
    const TrayMenu menu{AppMessage::TrayMenuChoice,
                        {{TrayCommand::Show, UiText(AppText::TrayShow)},
                         {0, u""},
                         {TrayCommand::Exit, UiText(AppText::TrayExit)}}};
    available_ = window_.GetPlatform().Tray().Add(window_.Window(), kTrayIconId, AppMessage::TrayCallback,
                                                  kAppIconResource, kAppName, menu);
}

void Tray::Remove()
{
    window_.GetPlatform().Tray().Remove();
}

std::optional<Tray::Request> Tray::OnMessage(std::uint32_t message, WParam wParam, LParam lParam) const
{
    if (message == AppMessage::TrayCallback) {
        if (wParam != WParam(kTrayIconId))
            return Request::None;
        // Desktops whose notification area reports single clicks only get the double click's action.
        if (lParam == TrayEvent::LeftDoubleClick || lParam == TrayEvent::LeftClick)
            return Request::Show;
        return Request::None;
    }
    if (message == AppMessage::TrayMenuChoice) {
        const int command = int(wParam);
        return command == TrayCommand::Show ? Request::Show
               : command == TrayCommand::Exit ? Request::Exit
                                              : Request::None;
    }
    return std::nullopt;
}

void Tray::UpdateTooltip(bool changesWaiting)
{
    if (!available_)
        return;
    std::optional<TrayBattery> battery;
    if (status_.BatteryKnown())
        battery = TrayBattery{status_.BatteryPercentShown(), status_.Charge()};
    const TrayTexts texts{UiText(AppText::BatteryPanel), UiText(AppText::BatteryCharging),
                          UiText(AppText::BatteryCharged), UiText(AppText::ChangesWaiting),
                          UiText(AppText::MouseNotAnswering)};
    window_.GetPlatform().Tray().SetTooltip(TrayTooltip(kAppName, texts, battery, status_.Answering(), changesWaiting));
}

} // namespace tarvik
