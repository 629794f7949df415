#pragma once

#include "device/DeviceConstants.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

// What a person (or a test) can do to the demo's virtual mouse, one text line each:
//   plug cable|receiver, unplug cable|receiver   the mouse's cable or its receiver
//   link on|off                                  the wireless link the status reply reports
//   battery N                                    the battery level, 0..255 (above 100 is a fault
//                                                the program must survive)
//   charging on|off|full                         on: charging, off: on battery, full: charged
//   dpi-button, polling-button                   the mouse's own buttons
//   sensor 0xNNNN                                the sensor the status reply names (a known code)
//   silent on|off                                status queries get replies without data
//   fail-sends N                                 the next N frames sent to the mouse fail, as a
//                                                broken write does (0..kMaxFailingSends)
enum class DemoAction { Plug, Unplug, Link, Battery, Charging, DpiButton, PollingButton, Sensor, Silent, FailSends };

enum class ChargeState { OnBattery, Charging, Full };

struct DemoCommand {
    DemoAction action = DemoAction::DpiButton;
    DeviceIdentity identity = DeviceIdentity::Cable; // plug, unplug
    bool on = false;                                 // link, silent
    std::uint8_t battery = 0;                        // battery
    std::uint8_t sensorId = 0;                       // sensor: the ID the status reply carries
    ChargeState charge = ChargeState::OnBattery;     // charging
    int failingSends = 0;                            // fail-sends
    friend bool operator==(const DemoCommand&, const DemoCommand&) = default;
};

// What one line said: a command, nothing (a blank line), or why it is not a command.
struct DemoCommandLine {
    std::optional<DemoCommand> command;
    std::string error; // one line, without line end; empty unless the line was not understood
};

// Turns the demo's input text into commands. Lines end with a line feed (a carriage return before
// it is ignored); words are separated by blanks; a line longer than kMaxLineLength is refused as a
// whole, so that endless input without line ends cannot grow without bound.
class DemoCommandParser {
public:
    static constexpr std::size_t kMaxLineLength = 256;
    // More frames than a whole apply pass with eight macros sends.
    static constexpr int kMaxFailingSends = 9999;

    // Takes the next piece of input and returns what each line it completes says.
    [[nodiscard]] std::vector<DemoCommandLine> Feed(std::string_view input);

    [[nodiscard]] static DemoCommandLine ParseLine(std::string_view line);

private:
    std::string pending_; // the line read so far
};

} // namespace tarvik
