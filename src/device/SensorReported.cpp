#include "device/SensorReported.h"

#include "Settings.h"
#include "device/SensorDpiTable.h"

namespace tarvik {

bool SensorReported(std::uint8_t id, Settings& settings, SensorDpiTable& table)
{
    const std::optional<std::uint16_t> code = SensorCodeOfId(id);
    if (!code || *code == settings.SensorCode())
        return false;
    settings.ChangeSensor(*code);
    table.Build(*code);
    return true;
}

} // namespace tarvik
