/*
 * Answers requests that later starts of the program send to the running one. OnRequest hands each
 * action to the owning window, to the profile panel's Choose, or to a status report. The reply
 * pairs an exit status with text, 1 for a refused request. StatusReport gathers the connection
 * paths, link and battery state, the sensor code, and the current profile's position, name, DPI
 * and polling rate from the settings, device link, device status and sensor table.
 */
#include "app/remote/RemoteControl.h"

#include "app/COSDDialog.h"
#include "app/dpi/DpiLevels.h"
#include "app/profiles/ProfilePanel.h"
#include "app/remote/RemoteControlOwner.h"
#include "device/DeviceConstants.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "settings/Settings.h"
#include "textfile/TextCodec.h"

#include <cstdio>

namespace tarvik {

namespace {

// Four upper-case hex digits after 0x: 0x1A2B gives "0x1A2B" and 0x42 gives "0x0042". Eight bytes
// hold the six characters and the terminator.
std::string SensorCodeText(std::uint16_t code)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
    return text;
}

// OnBattery, and any value outside the listed states, falls through to "on battery".
std::string ChargeText(ChargeState charge)
{
    switch (charge) {
    case ChargeState::Charging: return "charging";
    case ChargeState::Charged: return "charged";
    case ChargeState::OnBattery: break;
    }
    return "on battery";
}

} // namespace

RemoteControl::RemoteControl(RemoteControlOwner& owner, ProfilePanel& profiles, Settings& settings,
                             const DeviceLink& link, const DeviceStatus& status, const SensorDpiTable& table,
                             const DpiLevels& dpi)
    : owner_(owner)
    , profiles_(profiles)
    , settings_(settings)
    , link_(link)
    , status_(status)
    , table_(table)
    , dpi_(dpi)
{
}

RemoteReply RemoteControl::OnRequest(const RemoteRequest& request)
{
    switch (request.action) {
    case RemoteAction::Show:
        owner_.ShowOnRequest();
        return {};
    case RemoteAction::Hide:
        owner_.HideWindow();
        return {};
    case RemoteAction::Quit:
        owner_.CloseAllAndEnd();
        return {};
    case RemoteAction::Profile: {
        const int count = settings_.ProfileShowCount();
        // The request counts profiles from 1 in list order, so profile 2 chooses
        // ProfileShowList(1). With three profiles shown, 0 and 4 are refused with exit status 1.
        if (request.profile < 1 || request.profile > count)
            return {1, "tarvik: there is no profile " + std::to_string(request.profile) + " (the profile list has " +
                           std::to_string(count) + ")\n"};
        profiles_.Choose(settings_.ProfileShowList(request.profile - 1));
        return {};
    }
    case RemoteAction::Status: {
        const MouseStatusReport report = StatusReport();
        // json picks between the JSON and plain-text renderings of the same report.
        return {0, request.json ? StatusJson(report) : StatusText(report)};
    }
    case RemoteAction::Language:
        // The texts are in every control already: the new language comes with the next start.
        owner_.ShowLanguageNotice();
        return {0, "tarvik: the running Tarvik keeps its language until it starts again\n"};
    }
    // Reached only for an action none of the cases handles.
    return {1, "tarvik: request not understood\n"};
}

MouseStatusReport RemoteControl::StatusReport() const
{
    MouseStatusReport report;
    // The report may list both connections, one, or none.
    if (link_.HasFeatureHandle(DeviceIdentity::Cable))
        report.connections.emplace_back("cable");
    if (link_.HasFeatureHandle(DeviceIdentity::Receiver))
        report.connections.emplace_back("receiver");
    report.linked = owner_.Linked();
    // Without a known battery level, the battery fields keep their defaults.
    if (status_.BatteryKnown()) {
        report.batteryPercent = status_.BatteryPercentShown();
        report.charge = ChargeText(status_.Charge());
    }
    report.sensor = SensorCodeText(settings_.SensorCode());
    // profilePosition is 1-based, and keeps its default when the current slot is not among the
    // shown ones.
    for (int position = 0; position < settings_.ProfileShowCount(); ++position)
        if (settings_.ProfileShowList(position) == settings_.CurrentProfileSlot())
            report.profilePosition = position + 1;
    const ProfileSettings& profile = *settings_.Profiles().Profile(settings_.CurrentProfileSlot());
    report.profileName = Utf16ToUtf8(ProfileName(profile));
    // LevelOfOrdinal turns the working level into an index into XYSetting, using
    // DPIOffOnFlagValue. The report gives that index plus one, and the DPI of the index's entry as
    // found in the sensor table.
    const int level = LevelOfOrdinal(profile.DPIOffOnFlagValue, dpi_.WorkingLevel());
    report.dpiLevel = level + 1;
    report.dpi = table_.Resolution(profile.XYSetting[std::size_t(level)]);
    const std::uint8_t polling = profile.PollingRateValue[0];
    // A polling code at or past the table's size reports the table's last rate.
    report.pollingRateHz = polling < kPollingRatesHz.size() ? kPollingRatesHz[polling] : kPollingRatesHz.back();
    return report;
}

} // namespace tarvik
