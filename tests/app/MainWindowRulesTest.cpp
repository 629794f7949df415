/*
 * Tests the main window's rule functions directly, without starting the program: enabling and
 * disabling DPI levels, refusing to unselect colour slots, the typed support word, and placing
 * function menus on the screen. Each rule takes plain values and returns its decision, so the
 * cases list inputs and expected outputs.
 */
#include "app/ButtonMenuPlacement.h"
#include "app/ColorSlotRule.h"
#include "app/DpiLevelRule.h"
#include "app/MainWindowIds.h"
#include "app/SupportKeySequence.h"
#include "platform/VirtualKeys.h"
#include "ui/UiScale.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvik {
namespace {

// The ordinal is the current level's place among the enabled levels. With mask 0x3C (levels 2 to
// 5) and ordinal 1, level 3 is current; enabling level 1 gives 0x3E, and level 3 becomes the third
// enabled level, ordinal 2. A refused toggle returns the mask and ordinal unchanged.
TEST(DpiLevelRuleTest, TheCurrentLevelStaysCurrentWhileItIsEnabled)
{
    struct Case {
        const char* name;
        std::uint8_t mask;
        int ordinal;
        int level;
        bool enabled;
        DpiLevelToggle expected;
    } const cases[] = {
        // Levels 1..6 enabled, level 3 current (ordinal 2).
        {"disabling the current level makes the one below current", 0x3F, 2, 2, false, {false, 0x3B, 1}},
        {"disabling a level below keeps the current one", 0x3F, 2, 0, false, {false, 0x3E, 1}},
        {"disabling a level above changes nothing else", 0x3F, 2, 4, false, {false, 0x2F, 2}},
        {"disabling the first level while it is current makes the next one current", 0x3F, 0, 0, false,
         {false, 0x3E, 0}},
        {"enabling a level below moves the ordinal up", 0x3C, 1, 1, true, {false, 0x3E, 2}},
        {"enabling a level above keeps the ordinal", 0x0F, 1, 5, true, {false, 0x2F, 1}},
        {"the only enabled level stays enabled", 0x04, 0, 2, false, {true, 0x04, 0}},
    };
    for (const Case& c : cases) {
        const DpiLevelToggle got = ToggleDpiLevel(c.mask, c.ordinal, c.level, c.enabled);
        EXPECT_EQ(got.refused, c.expected.refused) << c.name;
        EXPECT_EQ(got.mask, c.expected.mask) << c.name;
        EXPECT_EQ(got.ordinal, c.expected.ordinal) << c.name;
    }
}

// The refusal is the text id to show, or 0 when unselecting is allowed. Mode 2 with slots 1 and 8
// selected is refused because only the first seven count.
TEST(ColorSlotRuleTest, ModesKeepTheirMinimumOfSelectedSlots)
{
    using Slots = std::array<std::uint8_t, 8>;
    struct Case {
        const char* name;
        int mode;
        Slots selected;
        int refusal;
    } const cases[] = {
        {"mode 3 never unselects", 3, {1, 1, 1, 1, 1, 1, 1, 1}, AppText::ColorSlotNeeded},
        {"mode 2 keeps one of the first seven", 2, {1, 0, 0, 0, 0, 0, 0, 1}, AppText::ColorSlotNeeded},
        {"mode 2 with two selected may drop one", 2, {1, 1, 0, 0, 0, 0, 0, 0}, 0},
        {"mode 6 keeps two", 6, {0, 1, 0, 0, 0, 0, 0, 1}, AppText::TwoColorSlotsNeeded},
        {"mode 6 with three may drop one", 6, {1, 1, 1, 0, 0, 0, 0, 0}, 0},
        {"mode 7 keeps one of the first two", 7, {0, 1, 1, 1, 1, 1, 1, 1}, AppText::ColorSlotNeeded},
        {"mode 7 with both may drop one", 7, {1, 1, 0, 0, 0, 0, 0, 0}, 0},
        {"other modes have no minimum", 1, {1, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorSlotUnselectRefusal(c.mode, c.selected), c.refusal) << c.name;
}

TEST(SupportKeySequenceTest, TheWordTypedTwiceCompletesIt)
{
    // Returns the result of the last key only, so a completion in the middle of the text followed
    // by more keys does not count.
    const auto type = [](SupportKeySequence& keys, const std::string& text) {
        bool completed = false;
        for (const char c : text)
            completed = keys.OnKey(c);
        return completed;
    };
    struct Case {
        const char* typed;
        bool completes;
    } const cases[] = {
        {"MOUSEMOUSE", true},
        {"MOUSMOUSEMOUSE", true},  // the first letter starts again
        {"MMOUSEMOUSE", true},     // a repeated first letter restarts at 1
        {"MOUSEXMOUSE", false},
        {"MOUSEMOUS", false},
    };
    for (const Case& c : cases) {
        SupportKeySequence keys(u"MOUSE");
        EXPECT_EQ(type(keys, c.typed), c.completes) << c.typed;
    }
    // After a completion the count restarts, so one more word alone does not complete; Reset also
    // drops the partial progress from that word.
    SupportKeySequence keys(u"MOUSE");
    EXPECT_TRUE(type(keys, "MOUSEMOUSE"));
    EXPECT_EQ(keys.Count(), 0) << "the count starts again after the message";
    EXPECT_FALSE(type(keys, "MOUSE"));
    keys.Reset();
    EXPECT_FALSE(type(keys, "MOUSE"));
}

TEST(ButtonMenuPlacementTest, MenusOpenBesideTheBoxAndStayOnTheScreen)
{
    // Scale 1.0 keeps the menu sizes in the expected values unscaled.
    SetUiScale(1.0f);
    const Rect box{82, 81, 244, 102};
    const Rect screen{0, 0, 1920, 1080};
    const FunctionMenuPlace normal = PlaceFunctionMenu(box, {100, 100}, screen);
    // Placed from the window origin {100, 100} plus the box's left 82 plus 161 (the box is 162
    // wide), and 20 above the box's bottom 102. The submenu uses the box's right 244 and goes 102
    // below that bottom.
    EXPECT_EQ(normal.topLeft, (Point{100 + 82 + 161, 100 + 102 - 20}));
    EXPECT_FALSE(normal.movedUp);
    EXPECT_EQ(PlaceSubmenu(box, {100, 100}, screen, normal, 102, 118), (Point{100 + 244 + 161, 100 + 102 + 102}));

    // Near the bottom the menu moves up, and its submenus follow it.
    const FunctionMenuPlace low = PlaceFunctionMenu(box, {100, 900}, screen);
    EXPECT_TRUE(low.movedUp);
    // The moved-up menu's top stands 294 above the screen's bottom, and its submenu uses the
    // second offset, 118, below that top.
    EXPECT_EQ(low.topLeft.y, 1080 - 294);
    EXPECT_EQ(PlaceSubmenu(box, {100, 900}, screen, low, 102, 118).y, 1080 - 294 + 118);

    // Near the right edge the menu stays inside and its submenu opens on its left.
    const FunctionMenuPlace right = PlaceFunctionMenu(box, {1700, 100}, screen);
    // The menu's left is 162 from the right edge, and its submenu opens a further 162 to the left.
    EXPECT_EQ(right.topLeft.x, 1920 - 162);
    EXPECT_EQ(PlaceSubmenu(box, {1700, 100}, screen, right, 102, 118).x, 1920 - 162 - 162);
}

} // namespace
} // namespace tarvik
