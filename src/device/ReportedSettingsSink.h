#pragma once

#include <cstdint>
#include <string_view>

namespace tarvik {

// Where the settings the mouse reports about itself go: the sensor it has, and the DPI level and
// polling rate its own buttons chose. The device layer decides what was reported; the side that
// keeps the profile stores it. Called on the user-interface thread.
class ReportedSettingsSink {
public:
    virtual ~ReportedSettingsSink() = default;

    // The code of the sensor the settings hold now (0x33nn).
    [[nodiscard]] virtual std::uint16_t CurrentSensorCode() const = 0;
    // The mouse reported a known sensor other than the current one: it becomes the current
    // sensor, every profile's DPI group takes its defaults, and both are written to disk.
    virtual void OtherSensorReported(std::uint16_t code) = 0;

    // The mouse's buttons chose DPI level `ordinal` (counted among the enabled levels, 0 = first):
    // the current profile takes it. Nothing is written to disk or sent back to the mouse.
    virtual void DpiLevelReported(int ordinal) = 0;
    // The mouse's buttons chose polling rate `index` (0..3 = 125..1000 Hz), named `name`: the
    // current profile takes both. Nothing is written to disk or sent back to the mouse.
    virtual void PollingRateReported(std::uint8_t index, std::u16string_view name) = 0;
};

} // namespace tarvik
