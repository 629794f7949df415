/*
 * Checks the accessors that return a reference to a colour stored in a ProfileSettings. An index
 * outside the array falls back to the first entry for both reads and writes, and the other entries
 * stay untouched.
 */
#include "dialogs/PaletteTarget.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Each level gets a colour of 0x100 plus its index, so a returned colour shows which entry was
// used. Levels 0 to 7 map to themselves, while 8, 9, -1 and 1000 all map to 0x100.
TEST(PaletteTarget, ALevelOutsideTheEightIsLevelZero)
{
    ProfileSettings profile;
    for (std::size_t level = 0; level < kDpiLevelCount; ++level)
        profile.DPILevelIndication[level] = ColorRef(0x100 + level);
    struct Case {
        int level;
        ColorRef expected;
    } const cases[] = {{0, 0x100}, {3, 0x103}, {7, 0x107}, {8, 0x100}, {9, 0x100}, {-1, 0x100}, {1000, 0x100}};
    for (const Case& c : cases)
        EXPECT_EQ(DpiLevelColor(profile, c.level), c.expected) << c.level;

    // The result is a writable reference, so writing through level 9 changes level 0.
    DpiLevelColor(profile, 9) = 0xABCDEF;
    EXPECT_EQ(profile.DPILevelIndication[0], 0xABCDEFu);
    // Index 8 % kDpiLevelCount + 1 is 1 when there are eight levels; it shows the fallback write
    // did not land on a neighbour.
    EXPECT_EQ(profile.DPILevelIndication[8 % kDpiLevelCount + 1], 0x101u);
}

TEST(PaletteTarget, LightingSlotsAreFoundByModeAndSlot)
{
    ProfileSettings profile;
    LightingSlotColor(profile, 4, 7) = 0x123456;
    EXPECT_EQ(profile.Lighting1FixedColor[4][7], 0x123456u);
    // A mode of 10 and a slot of -2 are out of range and fall back to [0][0], and the earlier
    // write at [4][7] survives.
    LightingSlotColor(profile, 10, -2) = 0x654321;
    EXPECT_EQ(profile.Lighting1FixedColor[0][0], 0x654321u);
    EXPECT_EQ(LightingSlotColor(profile, 4, 7), 0x123456u);
}

} // namespace
} // namespace tarvik
