#pragma once

#include <cstdint>

namespace tarvik {

class Settings;
class SensorDpiTable;

// The mouse reported sensor ID `id` (byte 15 of its status reply). A known sensor other than the
// current one becomes the current sensor: "Sensor" and "PreST" are stored and the configuration
// written, the DPI group of all five profiles is reset to the sensor's defaults and the profiles
// written, and the table is rebuilt. Returns whether that happened (the caller then updates the
// DPI controls); unknown IDs and the current sensor change nothing.
bool SensorReported(std::uint8_t id, Settings& settings, SensorDpiTable& table);

} // namespace tarvik
