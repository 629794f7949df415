/*
 * Passes what the mouse reports into the settings store. Sensor codes are read and changed through
 * Settings; the DPI level and polling rate go into the current profile.
 */
#include "app/ReportedSettingsWriter.h"

#include "settings/Settings.h"

#include <string>

namespace tarvik {

std::uint16_t ReportedSettingsWriter::CurrentSensorCode() const
{
    return settings_.SensorCode();
}

void ReportedSettingsWriter::OtherSensorReported(std::uint16_t code)
{
    settings_.ChangeSensor(code);
}

void ReportedSettingsWriter::DpiLevelReported(int ordinal)
{
    // The ordinal is stored as given, narrowed to a byte.
    settings_.CurrentProfile().CurrentDPILevelValue = static_cast<std::uint8_t>(ordinal);
}

void ReportedSettingsWriter::PollingRateReported(std::uint8_t index, std::u16string_view name)
{
    ProfileSettings& profile = settings_.CurrentProfile();
    // Only the first byte carries the reported index; the other two are zero.
    profile.PollingRateValue = {index, 0, 0};
    profile.PollingRateName = std::u16string(name);
}

} // namespace tarvik
