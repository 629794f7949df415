/*
 * Tracks what the mouse reports about itself and passes it on to the settings, the sensor table
 * and the main window. The status timer counts ticks. On the query tick it re-enumerates if a
 * reader has ended and, while the window is shown, sends the status query. The decoded reply then
 * sets the link, sensor, battery and charge state. DPI/polling notifications arrive separately,
 * from reader threads through the sink, and are applied here on the user-interface thread.
 */
#include "device/DeviceStatus.h"

#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatusOwner.h"
#include "device/DpiPollingNotification.h"
#include "device/LinkWindowAction.h"
#include "device/ReportedSettingsSink.h"
#include "device/SensorReported.h"

namespace tarvik {

DeviceStatus::DeviceStatus(DeviceLink& link, CommandBuilder& commands, UiClock& clock, ReportedSettingsSink& settings,
                           SensorDpiTable& sensorTable, DeviceStatusOwner& owner)
    : link_(link), commands_(commands), clock_(clock), settings_(settings), sensorTable_(sensorTable), owner_(owner)
{
}

void DeviceStatus::Reset()
{
    batteryPercent_ = StatusPoll::kInitialBatteryPercent;
    charge_ = ChargeState::OnBattery;
    batteryKnown_ = false;
    pollTick_ = 0;
    silentQueries_ = 0;
}

void DeviceStatus::MakeStatusQuery()
{
    // Any reply with data resets the silent count, so Answering() is true again.
    if (const std::optional<FeatureReport> reply = QueryStatus(link_, commands_, clock_)) {
        silentQueries_ = 0;
        HandleStatusReply(*reply);
    } else if (link_.HasCommandHandle() && ++silentQueries_ == StatusPoll::kSilentQueriesBeforeUnknown) {
        batteryKnown_ = false;
        owner_.BatteryReported();
    }
}

void DeviceStatus::HandleStatusReply(std::span<const std::uint8_t> reply)
{
    const std::optional<StatusReport> report = DecodeStatusReply(reply);
    if (!report)
        return;
    if (report->linked) {
        const bool linked = *report->linked;
        owner_.SetLinked(linked);
        switch (DecideLinkWindowAction(owner_.IsShown(), linked, owner_.IsAutoShown(), owner_.LinkShowsWindow())) {
        case LinkWindowAction::ShowForLink:
            owner_.ShowForLink();
            break;
        case LinkWindowAction::MinimiseForLostLink:
            owner_.MinimiseForLostLink();
            break;
        case LinkWindowAction::None:
            break;
        }
    }
    // Runs on every decoded reply. The owner refreshes its DPI controls only when the sensor
    // actually changed.
    if (SensorReported(report->sensorId, settings_, sensorTable_))
        owner_.SensorTableChanged();
    batteryPercent_ = report->batteryPercent;
    charge_ = report->charge;
    // This compares an optional with false. A reply without the device tag (linked empty) or one
    // saying linked keeps the battery known; only an explicit "not linked" marks it unknown.
    batteryKnown_ = report->linked != false;
    owner_.BatteryReported();
}

void DeviceStatus::HandleNotification(std::uint8_t intervalMs, std::uint8_t level)
{
    const std::optional<DpiPollingChange> change = DecodeDpiPollingChange(intervalMs, level);
    if (!change)
        return;
    owner_.SetWorkingDpiLevel(change->dpiLevelOrdinal);
    settings_.DpiLevelReported(change->dpiLevelOrdinal);
    settings_.PollingRateReported(change->pollingIndex, change->pollingRateName);
    owner_.ShowOnScreenDisplay();
    owner_.RefreshControls();
    owner_.Synchronise();
}

void DeviceStatus::OnStatusTimer()
{
    if (pollTick_ < StatusPoll::kQueryTick) {
        ++pollTick_;
    } else {
        pollTick_ = 0;
        for (DeviceIdentity identity : kDeviceIdentities) {
            // Each ended reader triggers an enumeration and pulls the next query to the soon tick,
            // which overrides the reset to 0 just above.
            if (link_.Found(identity) && !link_.ReaderRunning(identity)) {
                link_.Enumerate();
                pollTick_ = StatusPoll::kSoonTick;
            }
        }
        // With the window hidden, the cycle restarts with neither a query nor a battery display
        // update.
        if (!owner_.IsShown())
            return;
        MakeStatusQuery();
    }
    if (owner_.IsShown())
        owner_.UpdateBatteryDisplay();
}

} // namespace tarvik
