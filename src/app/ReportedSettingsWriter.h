#pragma once

#include "device/ReportedSettingsSink.h"

namespace tarvik {

class Settings;

// The profile side of the device status: what the mouse reports about itself goes into the
// settings store. A new sensor is stored and saved with the profiles at once; a DPI level or a
// polling rate chosen on the mouse changes the current profile in memory, saved with the next
// save as any other edit is. The store must outlive this writer.
class ReportedSettingsWriter final : public ReportedSettingsSink {
public:
    explicit ReportedSettingsWriter(Settings& settings) : settings_(settings) {}

    [[nodiscard]] std::uint16_t CurrentSensorCode() const override;
    void OtherSensorReported(std::uint16_t code) override;
    void DpiLevelReported(int ordinal) override;
    void PollingRateReported(std::uint8_t index, std::u16string_view name) override;

private:
    Settings& settings_;
};

} // namespace tarvik
