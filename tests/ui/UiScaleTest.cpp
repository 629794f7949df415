/*
 * Checks that ChooseUiScale picks 1, 1.5 or 2 from the screen size. It also checks that Scaled and
 * ScaledRect multiply by the current UI scale and truncate the result toward zero.
 */
#include "ui/UiScale.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ChooseUiScale, FollowsTheFullScreenClientArea)
{
    struct Case {
        Size screen;
        float scale;
    } const cases[] = {
        {{1920, 1080}, 1.0f}, // wide enough, but not above 1200 high
        {{2560, 1400}, 1.5f},
        {{3840, 2100}, 2.0f},
        {{1800, 1300}, 1.0f}, // the bounds themselves are not above them
        {{2401, 1601}, 2.0f},
        {{3840, 1600}, 1.5f},
        {{0, 0}, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseUiScale(c.screen), c.scale) << c.screen.width << " x " << c.screen.height;
}

TEST(Scaled, TruncatesTowardZero)
{
    SetUiScale(1.5f);
    EXPECT_EQ(Scaled(1127), 1690); // 1690.5
    // Each coordinate is scaled on its own: 3 becomes 4.5 then 4, 5 becomes 7.5 then 7, and 7
    // becomes 10.5 then 10.
    EXPECT_EQ(ScaledRect(1, 3, 5, 7), (Rect{1, 4, 7, 10}));
    EXPECT_EQ(ScaledRect(Rect{1, 3, 5, 7}), (Rect{1, 4, 7, 10}));
    // The scale is shared state, so it goes back to 1 for the tests that follow.
    SetUiScale(1.0f);
}

} // namespace
} // namespace tarvik
