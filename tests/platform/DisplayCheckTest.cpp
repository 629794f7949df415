#include "platform/linux/DisplayCheck.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(DisplayCheck, OnlyLocalDisplayNamesGiveADisplayNumber)
{
    struct Case {
        const char* name;
        std::optional<int> number;
    } const cases[] = {
        {":0", 0},           {":1.0", 1},          {"unix:2", 2},         {"unix:12.1", 12},
        {"host:0", std::nullopt}, {"10.0.0.2:1", std::nullopt}, {"", std::nullopt},
        {":", std::nullopt}, {":x", std::nullopt}, {":3x", std::nullopt}, {"0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(localDisplayNumber(c.name), c.number) << '"' << c.name << '"';
}

} // namespace
} // namespace tarvik
