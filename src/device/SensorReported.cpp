/*
 * Maps a sensor ID to its code. A code other than the current one is stored through the settings,
 * then the table is rebuilt.
 */
#include "device/SensorReported.h"

#include "device/ReportedSettingsSink.h"
#include "device/SensorDpiTable.h"

namespace tarvik {

bool SensorReported(std::uint8_t id, ReportedSettingsSink& settings, SensorDpiTable& table)
{
    const std::optional<std::uint16_t> code = SensorCodeOfId(id);
    if (!code || *code == settings.CurrentSensorCode())
        return false;
    settings.OtherSensorReported(*code);
    table.Build(*code);
    return true;
}

} // namespace tarvik
