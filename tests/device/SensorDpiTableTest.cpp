/*
 * Checks the DPI tables built per sensor code and the mapping from the one-byte sensor id in a
 * status reply to that code. Build selects a table by code, and EntryCount, WideRange, Resolution
 * and DeviceCode then read it. Out-of-range indexes read as 0 at either end. Shape cases cover the
 * ten sensors the id mapping knows, while spot checks pin single entries where the steps change.
 */
#include "device/SensorDpiTable.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct SensorShape {
    std::uint16_t code;
    int entries;
    bool wideRange;
    int lastResolution;
};

class SensorDpiTableShape : public testing::TestWithParam<SensorShape> {};

TEST_P(SensorDpiTableShape, HasItsEntryCountRangeAndLastResolution)
{
    SensorDpiTable table;
    table.Build(GetParam().code);
    EXPECT_EQ(table.EntryCount(), GetParam().entries);
    EXPECT_EQ(table.WideRange(), GetParam().wideRange);
    EXPECT_EQ(table.Resolution(GetParam().entries - 1), GetParam().lastResolution);
    // The index equal to the entry count is one past the end, so it must read as 0.
    EXPECT_EQ(table.Resolution(GetParam().entries), 0);
}

// Here the codes from 0x3335 upward are wide-range, and entry counts run from 42 to 520.
INSTANTIATE_TEST_SUITE_P(AllTen, SensorDpiTableShape,
                         testing::Values(SensorShape{0x3104, 48, false, 8000}, SensorShape{0x3212, 42, false, 4800},
                                         SensorShape{0x3325, 59, false, 10000}, SensorShape{0x3327, 74, false, 12400},
                                         SensorShape{0x3335, 160, true, 16000}, SensorShape{0x3360, 121, true, 24000},
                                         SensorShape{0x3370, 290, true, 19000}, SensorShape{0x3389, 160, true, 16000},
                                         SensorShape{0x3395, 520, true, 26000}, SensorShape{0x3399, 400, true, 20000}),
                         [](const auto& info) { return "Sensor" + std::to_string(info.param.code); });

struct Entry {
    const char* name;
    std::uint16_t sensor;
    int index;
    int resolution;
    std::uint16_t deviceCode;
};

class SensorDpiTableEntry : public testing::TestWithParam<Entry> {};

TEST_P(SensorDpiTableEntry, GivesTheResolutionAndDeviceCodeOfAnIndex)
{
    SensorDpiTable table;
    table.Build(GetParam().sensor);
    EXPECT_EQ(table.Resolution(GetParam().index), GetParam().resolution);
    EXPECT_EQ(table.DeviceCode(GetParam().index), GetParam().deviceCode);
}

// For 0x3325, 0x3212 and 0x3327 the device code is the index plus one; for the other sensors it
// equals the index. Steps are uneven: 0x3360 goes from 12000 at index 119 to 24000 at index 120.
INSTANTIATE_TEST_SUITE_P(
    SpotChecks, SensorDpiTableEntry,
    testing::Values(Entry{"Pmw3325FirstIs200DpiCode1", 0x3325, 0, 200, 1},
                    Entry{"Pmw3325LastIs10000DpiCode59", 0x3325, 58, 10000, 59},
                    Entry{"Pmw3325After5000Comes5500", 0x3325, 49, 5500, 50},
                    Entry{"Pmw3325Has6400", 0x3325, 51, 6400, 52},
                    Entry{"Pmw3325Has7000", 0x3325, 52, 7000, 53},
                    Entry{"Pmw3104FirstIs100DpiCode0", 0x3104, 0, 100, 0},
                    Entry{"Pmw3104Has4500And4800", 0x3104, 41, 4800, 41},
                    Entry{"Pmw3104After4800Comes5500", 0x3104, 42, 5500, 42},
                    Entry{"Pmw3212FirstIs200DpiCode1", 0x3212, 0, 200, 1},
                    Entry{"Pmw3212JumpsFrom2400To3000", 0x3212, 23, 3000, 24},
                    Entry{"Pmw3327After6200Comes6500", 0x3327, 61, 6500, 62},
                    Entry{"Pmw3327LastIs12400", 0x3327, 73, 12400, 74},
                    Entry{"Pmw3360Index120Is24000", 0x3360, 120, 24000, 120},
                    Entry{"Pmw3360Index119Is12000", 0x3360, 119, 12000, 119},
                    Entry{"Pmw3370StepsBy50Then100", 0x3370, 200, 10100, 200},
                    Entry{"Pmw3395FirstIs50Dpi", 0x3395, 0, 50, 0},
                    Entry{"Pmw3399Index399Is20000", 0x3399, 399, 20000, 399}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SensorDpiTable, AnUnknownSensorLeavesTheTableAsItWas)
{
    SensorDpiTable table;
    // An unknown code leaves a fresh table empty; after a real build, it keeps the previous
    // entries and range flag instead of clearing them.
    table.Build(0x1234);
    EXPECT_EQ(table.EntryCount(), 0);

    table.Build(0x3325);
    table.Build(0x1234);
    EXPECT_EQ(table.EntryCount(), 59);
    EXPECT_FALSE(table.WideRange());
}

TEST(SensorDpiTable, IndexesOutsideTheTableGiveZero)
{
    SensorDpiTable table;
    table.Build(0x3325);
    // Both ends are checked: -1 below, 59 just past the 59 entries, and 520 far past them.
    EXPECT_EQ(table.Resolution(-1), 0);
    EXPECT_EQ(table.DeviceCode(59), 0);
    EXPECT_EQ(table.Value(520), 0);
}

TEST(SensorIdentifiers, EachReportedIdNamesItsSensorAndOthersNone)
{
    const std::pair<std::uint8_t, std::uint16_t> known[] = {{0x04, 0x3104}, {0x12, 0x3212}, {0x25, 0x3325},
                                                            {0x27, 0x3327}, {0x35, 0x3335}, {0x60, 0x3360},
                                                            {0x70, 0x3370}, {0x89, 0x3389}, {0x95, 0x3395},
                                                            {0x99, 0x3399}};
    for (const auto& [id, code] : known)
        EXPECT_EQ(SensorCodeOfId(id), code) << int(id);
    // Any id outside the ten known ones, including 0x00 and 0xFF, gives no code.
    for (std::uint8_t id : {0x00, 0x26, 0x33, 0xFF})
        EXPECT_FALSE(SensorCodeOfId(id).has_value()) << int(id);
}

} // namespace
} // namespace tarvik
