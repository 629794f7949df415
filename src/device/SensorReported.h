#pragma once

#include <cstdint>

namespace tarvik {

class ReportedSettingsSink;
class SensorDpiTable;

// The mouse reported sensor ID `id` (byte 15 of its status reply). A known sensor other than the
// current one becomes the current sensor: `settings` is told (it stores the sensor and resets
// every profile's DPI group to the sensor's defaults), and the table is rebuilt. Returns whether
// that happened (the caller then updates the DPI controls); unknown IDs and the current sensor
// change nothing.
bool SensorReported(std::uint8_t id, ReportedSettingsSink& settings, SensorDpiTable& table);

} // namespace tarvik
