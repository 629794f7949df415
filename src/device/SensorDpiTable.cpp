/*
 * Expands a sensor model's value runs into parallel arrays of values and device codes and answers
 * lookups by index. A single process-wide instance is rebuilt when the sensor changes.
 */
#include "device/SensorDpiTable.h"

namespace tarvik {

namespace {

constexpr int kDpiPerValueUnit = 50;

} // namespace

void SensorDpiTable::Build(std::uint16_t sensorCode)
{
    const SensorModel* model = FindSensorModelByCode(sensorCode);
    if (!model)
        return;
    int index = 0;
    for (const ValueRun& run : model->runs) {
        // A zero step ends the runs, just as RunEntryCount stops counting them.
        if (run.step == 0)
            break;
        // Example: sensor 0x3212 (offset 1), run 4..48 step 2. Entry 0 is value 4 with code 1, and
        // entries 0..22 fill this run; entry 23 starts the next run at 60 with code 24.
        for (int value = run.first; value <= run.last; value += run.step) {
            values_[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(value);
            codes_[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(index + model->codeOffset);
            ++index;
        }
    }
    count_ = index;
    wideRange_ = model->wideRange;
}

int SensorDpiTable::Value(int index) const { return Holds(index) ? values_[static_cast<std::size_t>(index)] : 0; }

// For example, value 4 gives 200 DPI.
int SensorDpiTable::Resolution(int index) const { return Value(index) * kDpiPerValueUnit; }

std::uint16_t SensorDpiTable::DeviceCode(int index) const
{
    return Holds(index) ? codes_[static_cast<std::size_t>(index)] : 0;
}

SensorDpiTable& TheSensorDpiTable()
{
    // Constructed on first call and shared by every caller after that.
    static SensorDpiTable table;
    return table;
}

} // namespace tarvik
