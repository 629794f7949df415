/*
 * Checks IsCapturableKeyCode against codes expected to have a usage and codes expected not to,
 * printing the code in hex on any mismatch.
 */
#include "device/download/HidUsageTable.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(HidUsageTable, OnlyKeysWithAUsageAreCapturable)
{
    struct Case {
        int code;
        bool capturable;
    } const cases[] = {
        {0x41, true},  {0xA0, true},  {0xA5, true},  {0x5B, true},  {0xF3, true},  {0xFB, true},
        {0x00, false}, {0x01, false}, {0x07, false}, {0x10, false}, {0x11, false}, {0x12, false},
        {0xE0, false}, {0xE2, false}, {0xE7, false}, {0xE8, false}, {0xFF, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCapturableKeyCode(std::uint8_t(c.code)), c.capturable) << std::hex << c.code;
}

} // namespace
} // namespace tarvik
