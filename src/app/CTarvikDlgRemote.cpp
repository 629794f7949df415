// Requests from later starts of the program (its command line), answered by the running copy.
#include "app/CTarvikDlg.h"

#include "app/COSDDialog.h"
#include "app/MainWindowIds.h"
#include "app/MouseStatusReport.h"
#include "app/dpi/DpiLevels.h"
#include "app/profiles/ProfilePanel.h"
#include "device/DeviceConstants.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "dialogs/CAttentionDlg.h"
#include "settings/SettingsStores.h"
#include "settings/TextCodec.h"

#include <cstdio>

namespace tarvik {

namespace {

// Formats the code as "0x" and four upper-case hex digits: 0x1A2 becomes "0x01A2", six characters
// and the terminator, which fit the eight-byte buffer.
std::string SensorCodeText(std::uint16_t code)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
    return text;
}

std::string ChargeText(ChargeState charge)
{
    switch (charge) {
    case ChargeState::Charging: return "charging";
    case ChargeState::Charged: return "charged";
    // On battery, and any value not listed, reads as "on battery".
    case ChargeState::OnBattery: break;
    }
    return "on battery";
}

} // namespace

// Each reply pairs an exit code with text for the caller; an empty reply means code 0 and no text.
RemoteReply CTarvikDlg::OnRemoteRequest(const RemoteRequest& request)
{
    switch (request.action) {
    case RemoteAction::Show:
        // Shown on request, so unlike ShowForLink this clears autoShown_.
        autoShown_ = false;
        shown_ = true;
        host().bringToForeground(Window());
        host().restore(Window());
        return {};
    case RemoteAction::Hide:
        HideWindow();
        return {};
    case RemoteAction::Quit:
        CloseAllAndEnd();
        return {};
    case RemoteAction::Profile: {
        const Settings& settings = TheSettings();
        const int count = settings.ProfileShowCount();
        // The number is a 1-based position in the visible list: with three profiles shown, 4 is
        // refused with exit code 1.
        if (request.profile < 1 || request.profile > count)
            return {1, "tarvik: there is no profile " + std::to_string(request.profile) + " (the profile list has " +
                           std::to_string(count) + ")\n"};
        // The open profile list is closed first, so it does not keep showing the old selection.
        ClosePopup(MainPopupSlot::Menu);
        profiles_->SwitchTo(settings.ProfileShowList(request.profile - 1));
        return {};
    }
    case RemoteAction::Status: {
        const MouseStatusReport report = StatusReport();
        return {0, request.json ? StatusJson(report) : StatusText(report)};
    }
    case RemoteAction::Language:
        // The texts are in every control already: the new language comes with the next start.
        OpenNotice(languageNotice_, {UiText(AppText::LanguageAtNextStart), CAttentionDlg::kMessageLines, {}});
        return {0, "tarvik: the running Tarvik keeps its language until it starts again\n"};
    }
    // An action the switch does not handle gets exit code 1.
    return {1, "tarvik: request not understood\n"};
}

MouseStatusReport CTarvikDlg::StatusReport() const
{
    const Settings& settings = TheSettings();
    MouseStatusReport report;
    // Both connections are listed when cable and receiver handles are open at once.
    if (link_->HasFeatureHandle(DeviceIdentity::Cable))
        report.connections.emplace_back("cable");
    if (link_->HasFeatureHandle(DeviceIdentity::Receiver))
        report.connections.emplace_back("receiver");
    report.linked = linked_;
    // Battery fields are filled only when a level is known and stay at their defaults otherwise.
    if (status_->BatteryKnown()) {
        report.batteryPercent = status_->BatteryPercentShown();
        report.charge = ChargeText(status_->Charge());
    }
    report.sensor = SensorCodeText(settings.SensorCode());
    // The position is 1-based and stays at its default when the current profile is not in the
    // visible list.
    for (int position = 0; position < settings.ProfileShowCount(); ++position)
        if (settings.ProfileShowList(position) == settings.CurrentProfileSlot())
            report.profilePosition = position + 1;
    const ProfileSettings& profile = *settings.Profiles().Profile(settings.CurrentProfileSlot());
    report.profileName = Utf16ToUtf8(ProfileName(profile));
    const int level = LevelOfOrdinal(profile.DPIOffOnFlagValue, dpi_->WorkingLevel());
    report.dpiLevel = level + 1;
    report.dpi = TheSensorDpiTable().Resolution(profile.XYSetting[std::size_t(level)]);
    const std::uint8_t polling = profile.PollingRateValue[0];
    // A stored index beyond the table reports the table's last rate.
    report.pollingRateHz = polling < kPollingRatesHz.size() ? kPollingRatesHz[polling] : kPollingRatesHz.back();
    return report;
}

} // namespace tarvik
