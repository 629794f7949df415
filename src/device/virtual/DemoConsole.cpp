/*
 * Connects the command parser to the virtual mouse: Feed passes each complete input line through
 * the parser, sends each command to Run, and hands each error line to the report callback. Run
 * calls the VirtualMouse method that matches the command's action, passing the relevant field of
 * the command.
 */
#include "device/virtual/DemoConsole.h"

#include "device/virtual/VirtualMouse.h"

#include <array>

namespace tarvik {

namespace {

constexpr std::uint8_t kOnBatteryByte = 0;
// The status reply's charge byte, by ChargeState.
constexpr std::array kChargeBytes{kOnBatteryByte, StatusReply::kChargingByte, StatusReply::kChargedByte};

} // namespace

DemoConsole::DemoConsole(VirtualMouse& mouse, std::function<void(const std::string&)> report)
    : mouse_(mouse), report_(std::move(report))
{
}

void DemoConsole::Feed(std::string_view input)
{
    // Lines are handled in the order they appear in the input; a partial line stays in the parser
    // until a later Feed completes it.
    for (const DemoCommandLine& line : parser_.Feed(input)) {
        if (line.command)
            Run(*line.command);
        else
            report_(line.error);
    }
}

void DemoConsole::Run(const DemoCommand& command)
{
    switch (command.action) {
    case DemoAction::Plug:
        mouse_.Plug(command.identity);
        break;
    case DemoAction::Unplug:
        mouse_.Unplug(command.identity);
        break;
    case DemoAction::Link:
        mouse_.SetLinked(command.on);
        break;
    case DemoAction::Battery:
        mouse_.SetBattery(command.battery);
        break;
    case DemoAction::Charging:
        // The ChargeState value is used as an index, so the three kChargeBytes entries must stay
        // in the order OnBattery, Charging, Full.
        mouse_.SetChargeByte(kChargeBytes[static_cast<std::size_t>(command.charge)]);
        break;
    case DemoAction::DpiButton:
        mouse_.PressDpiButton();
        break;
    case DemoAction::PollingButton:
        mouse_.PressPollingButton();
        break;
    case DemoAction::Sensor:
        mouse_.SetSensorId(command.sensorId);
        break;
    case DemoAction::Silent:
        mouse_.SetSilent(command.on);
        break;
    case DemoAction::FailSends:
        mouse_.FailSends(command.failingSends);
        break;
    }
}

} // namespace tarvik
