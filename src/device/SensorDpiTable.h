#pragma once

#include "device/SensorModels.h"

#include <array>
#include <cstdint>
#include <span>

namespace tarvik {

// The resolutions the current sensor offers, each with the code the DPI command sends for it. Every
// DPI level of a profile is an index into this table.
class SensorDpiTable {
public:
    // Fills the table for a sensor code; a code that is not one of the known sensors changes nothing.
    void Build(std::uint16_t sensorCode);

    [[nodiscard]] int EntryCount() const { return count_; }
    // Entry i in units of 50 DPI; 0 for an index outside the table.
    [[nodiscard]] int Value(int index) const;
    // Entry i in DPI; 0 for an index outside the table.
    [[nodiscard]] int Resolution(int index) const;
    // What the DPI command sends for entry i; 0 for an index outside the table.
    [[nodiscard]] std::uint16_t DeviceCode(int index) const;
    // The device code of every entry, by index.
    [[nodiscard]] std::span<const std::uint16_t> DeviceCodes() const { return {codes_.data(), std::size_t(count_)}; }
    // Sensors beyond the narrow range show the extra DPI section of the main window.
    [[nodiscard]] bool WideRange() const { return wideRange_; }

private:
    [[nodiscard]] bool Holds(int index) const { return index >= 0 && index < count_; }

    int count_ = 0;
    bool wideRange_ = false;
    std::array<std::uint16_t, kMaxSensorDpiEntries> values_{};
    std::array<std::uint16_t, kMaxSensorDpiEntries> codes_{};
};

// The process-wide table of the current sensor.
[[nodiscard]] SensorDpiTable& TheSensorDpiTable();

} // namespace tarvik
