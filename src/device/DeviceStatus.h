#pragma once

#include "device/DeviceConstants.h"
#include "device/StatusReplyDecoder.h"

#include <cstdint>
#include <span>

namespace tarvik {

class CommandBuilder;
class DeviceLink;
class DeviceStatusOwner;
class ReportedSettingsSink;
class SensorDpiTable;
class UiClock;

// What the mouse says about itself: the answers to the status query (link, sensor, battery,
// charge) and the notifications of DPI level and polling rate changes made on the mouse, reported
// to the settings and kept in step with the sensor table and the main window. Runs on the
// user-interface thread.
class DeviceStatus {
public:
    DeviceStatus(DeviceLink& link, CommandBuilder& commands, UiClock& clock, ReportedSettingsSink& settings,
                 SensorDpiTable& sensorTable, DeviceStatusOwner& owner);

    // Battery 10 %, on battery, nothing known, status-poll tick 0.
    void Reset();

    // Queries the mouse and handles the reply, if one with data came back.
    void MakeStatusQuery();
    // A status reply: ignored unless it echoes the query; then the link (when the reply carries the
    // device tag, showing or minimising the window), the sensor, the battery and the charge state.
    void HandleStatusReply(std::span<const std::uint8_t> reply);
    // A notification forwarded by a reader: the DPI level and the polling rate are reported to the
    // settings, the on-screen display is requested, the controls refreshed and the caches
    // synchronised so that nothing goes back to the mouse. A level byte outside 1..8 is ignored.
    void HandleNotification(std::uint8_t intervalMs, std::uint8_t level);

    // Timer 110, every second: every 21st tick restarts readers that ended (through an enumeration)
    // and, while the window is shown, queries the mouse; every tick with the window shown updates
    // the battery display.
    void OnStatusTimer();
    // The next query comes on the second tick from now.
    void PollSoon() { pollTick_ = StatusPoll::kSoonTick; }
    // The next query comes a full cycle from now.
    void PostponePoll() { pollTick_ = 0; }

    [[nodiscard]] std::uint8_t BatteryPercent() const { return batteryPercent_; }
    // The level as the program shows it: above 100 is a fault of the mouse, shown as 0.
    [[nodiscard]] std::uint8_t BatteryPercentShown() const
    {
        return batteryPercent_ > StatusReply::kFullBattery ? 0 : batteryPercent_;
    }
    [[nodiscard]] ChargeState Charge() const { return charge_; }
    // The battery level and charge state come from the mouse: the last status reply carried them
    // and did not say the mouse is out of reach.
    [[nodiscard]] bool BatteryKnown() const { return batteryKnown_; }
    // False once a mouse that is there let several queries in a row go without data (it stopped
    // answering), until a reply with data comes again. What it last reported is then not known.
    [[nodiscard]] bool Answering() const { return silentQueries_ < StatusPoll::kSilentQueriesBeforeUnknown; }
    [[nodiscard]] int PollTick() const { return pollTick_; }

private:
    DeviceLink& link_;
    CommandBuilder& commands_;
    UiClock& clock_;
    ReportedSettingsSink& settings_;
    SensorDpiTable& sensorTable_;
    DeviceStatusOwner& owner_;
    std::uint8_t batteryPercent_ = StatusPoll::kInitialBatteryPercent;
    ChargeState charge_ = ChargeState::OnBattery;
    bool batteryKnown_ = false;
    int pollTick_ = 0;
    int silentQueries_ = 0;
};

} // namespace tarvik
