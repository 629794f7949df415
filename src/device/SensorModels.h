#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarvik {

// A run of resolutions in units of 50 DPI: first, first + step, ... up to last.
struct ValueRun {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    std::uint16_t step = 0; // 0 ends the list of runs
};

inline constexpr std::size_t kMaxValueRuns = 6;
inline constexpr int kMaxSensorDpiEntries = 520;

// One sensor the mouse may be built with: the ID its status reply gives, the code the tool keeps,
// and its DPI table (entry i sends device code i + codeOffset).
struct SensorModel {
    std::uint8_t id;
    std::uint16_t code;
    int entryCount;
    std::uint16_t codeOffset;
    bool wideRange;
    std::array<ValueRun, kMaxValueRuns> runs;
};

inline constexpr ValueRun Single(std::uint16_t value) { return {value, value, 1}; }

inline constexpr std::array<SensorModel, 10> kSensorModels = {{
    {0x04, 0x3104, 48, 0, false, {{{2, 80, 2}, Single(90), Single(96), {110, 160, 10}}}},
    {0x12, 0x3212, 42, 1, false, {{{4, 48, 2}, {60, 96, 2}}}},
    {0x25, 0x3325, 59, 1, false,
     {{{4, 100, 2}, Single(110), Single(120), Single(128), Single(140), {150, 200, 10}}}},
    {0x27, 0x3327, 74, 1, false, {{{4, 124, 2}, {130, 240, 10}, Single(248)}}},
    {0x35, 0x3335, 160, 0, true, {{{2, 320, 2}}}},
    {0x60, 0x3360, 121, 0, true, {{{2, 240, 2}, Single(480)}}},
    {0x70, 0x3370, 290, 0, true, {{{1, 200, 1}, {202, 380, 2}}}},
    {0x89, 0x3389, 160, 0, true, {{{2, 320, 2}}}},
    {0x95, 0x3395, 520, 0, true, {{{1, 520, 1}}}},
    {0x99, 0x3399, 400, 0, true, {{{1, 400, 1}}}},
}};

// How many entries the runs of a model produce.
[[nodiscard]] constexpr int RunEntryCount(const SensorModel& model)
{
    int count = 0;
    for (const ValueRun& run : model.runs)
        if (run.step != 0)
            count += (run.last - run.first) / run.step + 1;
    return count;
}

[[nodiscard]] constexpr bool EveryModelHasItsEntryCount()
{
    for (const SensorModel& model : kSensorModels)
        if (RunEntryCount(model) != model.entryCount || model.entryCount > kMaxSensorDpiEntries)
            return false;
    return true;
}
static_assert(EveryModelHasItsEntryCount(), "each sensor table's runs give exactly its entry count");

[[nodiscard]] constexpr const SensorModel* FindSensorModelByCode(std::uint16_t code)
{
    for (const SensorModel& model : kSensorModels)
        if (model.code == code)
            return &model;
    return nullptr;
}

// The sensor code of a status reply's sensor ID; nothing for an ID the tool does not know.
[[nodiscard]] constexpr std::optional<std::uint16_t> SensorCodeOfId(std::uint8_t id)
{
    for (const SensorModel& model : kSensorModels)
        if (model.id == id)
            return model.code;
    return std::nullopt;
}

} // namespace tarvik
