#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

// What `--status` tells about the mouse and the running program, in UTF-8.
struct MouseStatusReport {
    std::vector<std::string> connections; // "cable", "receiver": the interfaces open now
    bool linked = false;                  // the last status reply said the mouse is in reach
    std::optional<int> batteryPercent;    // known only from a status reply
    std::string charge;                   // "on battery", "charging", "charged"; empty when not known
    std::string sensor;                   // the sensor code, "0x3389"
    int profilePosition = 0;              // 1.. in the visible profile list
    std::string profileName;
    int dpiLevel = 0; // 1..8
    int dpi = 0;
    int pollingRateHz = 0;
    friend bool operator==(const MouseStatusReport&, const MouseStatusReport&) = default;
};

// One "name: value" line per field, for people.
[[nodiscard]] std::string StatusText(const MouseStatusReport& report);
// One JSON object on one line, for scripts; unknown values are null.
[[nodiscard]] std::string StatusJson(const MouseStatusReport& report);

} // namespace tarvik
