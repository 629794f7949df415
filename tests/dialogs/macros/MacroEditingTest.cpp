#include "dialogs/macros/MacroEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {
namespace {

constexpr MacroAction kA{{0x41, 0x00, 0x00, 0x00}};
constexpr MacroAction kDelay5{{0x03, 0x00, 0x00, 0x05}};

// A macro of `actions` actions, `commands` of them keys and the rest 5 ms delays.
MacroKey MacroOf(std::size_t actions, std::size_t commands)
{
    MacroKey macro;
    for (std::size_t i = 0; i < actions; ++i)
        EXPECT_TRUE(macro.InsertAction(i, i < commands ? kA : kDelay5));
    macro.MacroCommandActionNum = std::uint8_t(commands);
    return macro;
}

TEST(MacroEditing, AClickFitsUpTo168CommandsAnd336Actions)
{
    struct Case {
        const char* name;
        std::size_t actions;
        std::size_t commands;
        bool fits;
    } const cases[] = {
        {"166 commands", 200, 166, true},  {"167 commands", 200, 167, false}, {"168 commands", 200, 168, false},
        {"333 actions", 333, 100, true},   {"334 actions", 334, 100, false},  {"336 actions", 336, 100, false},
        {"empty", 0, 0, true},
    };
    for (const Case& c : cases) {
        MacroKey macro = MacroOf(c.actions, c.commands);
        const MacroKey before = macro;
        EXPECT_EQ(InsertActions(macro, 1, Stroke(0xE0)), c.fits) << c.name;
        if (c.fits) {
            EXPECT_EQ(macro.MacroActionNum(), c.actions + 3) << c.name;
            EXPECT_EQ(macro.MacroCommandActionNum, c.commands + 2) << c.name;
        } else {
            EXPECT_EQ(macro, before) << c.name << ": a refused insert changes nothing";
        }
    }
}

TEST(MacroEditing, AStrokeIsPressDelayRelease)
{
    MacroKey macro = MacroOf(2, 2);
    ASSERT_TRUE(InsertActions(macro, 1, Stroke(0xE1)));
    const std::vector<MacroAction> expected{
        kA, {{0xE1, 0x00, 0, 0}}, {{0x03, 0x00, 0x00, 0x32}}, {{0xE1, 0x80, 0, 0}}, kA};
    ASSERT_EQ(macro.MacroActionNum(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(macro.Action(i), expected[i]) << i;
}

TEST(MacroEditing, ADelayNeedsOnlyRoomForOneAction)
{
    MacroKey full = MacroOf(200, 168);
    EXPECT_TRUE(InsertActions(full, 0, std::array{DelayAction(100)}));
    EXPECT_EQ(full.MacroCommandActionNum, 168);
    MacroKey crowded = MacroOf(336, 10);
    EXPECT_FALSE(InsertActions(crowded, 0, std::array{DelayAction(100)}));
    EXPECT_EQ(crowded.Action(0), kA);
}

TEST(MacroEditing, DelaysAreTwentyFourBitsBigEndian)
{
    EXPECT_EQ(DelayAction(15'300'000), (MacroAction{{0x03, 0xE9, 0x75, 0xA0}}));
    EXPECT_EQ(DelayOf(DelayAction(4095)), 4095u);
    EXPECT_EQ(DelayOf(DelayAction(0x1234567)), 0x234567u);
}

TEST(MacroEditing, DeletingMovesTheSelectionAndCountsOnlyCommands)
{
    struct Case {
        const char* name;
        std::size_t actions;
        int selected;
        int selectedAfter;
        unsigned commandsAfter;
    } const cases[] = {
        // MacroOf(n, 1): one key at 0, delays after it.
        {"a delay in the middle", 4, 2, 2, 1},
        {"the last delay", 4, 3, 2, 1},
        {"the key at the top", 4, 0, 0, 0},
        {"the only action", 1, 0, -1, 0},
        {"no selection", 4, -1, -1, 1},
        {"past the end", 4, 4, 4, 1},
    };
    for (const Case& c : cases) {
        MacroKey macro = MacroOf(c.actions, 1);
        EXPECT_EQ(DeleteAction(macro, c.selected), c.selectedAfter) << c.name;
        EXPECT_EQ(macro.MacroCommandActionNum, c.commandsAfter) << c.name;
    }
}

TEST(MacroEditing, TheCommandCountNeverGoesBelowZero)
{
    // A file may carry a command count that does not match its actions.
    MacroKey macro = MacroOf(2, 2);
    macro.MacroCommandActionNum = 0;
    EXPECT_EQ(DeleteAction(macro, 0), 0);
    EXPECT_EQ(macro.MacroCommandActionNum, 0);
    EXPECT_EQ(macro.MacroActionNum(), 1u);
}

// Keys of a macro as text: "C" a press of C, "c" its release, "_" a delay, "L" a left click.
MacroKey MacroFrom(std::string_view script)
{
    MacroKey macro;
    for (const char c : script) {
        const MacroAction action = c == '_'   ? kDelay5
                                   : c == 'L' ? MacroAction{{0xE0, 0x00, 0x00, 0x00}}
                                              : KeyAction(std::uint8_t(std::toupper(c)), std::islower(c) != 0);
        EXPECT_TRUE(macro.InsertAction(macro.MacroActionNum(), action));
    }
    return macro;
}

std::string ScriptOf(const MacroKey& macro)
{
    std::string script;
    for (std::size_t i = 0; i < macro.MacroActionNum(); ++i) {
        const MacroAction action = macro.Action(i);
        if (!IsCommandAction(action))
            script += '_';
        else if (action.bytes[0] == 0xE0)
            script += 'L';
        else
            script += char((action.bytes[1] & kReleaseFlag) ? std::tolower(action.bytes[0]) : action.bytes[0]);
    }
    return script;
}

TEST(MacroEditing, ChangingAKeyChangesItsPartnerSoPressesAndReleasesStayPaired)
{
    const struct {
        const char* before;
        std::size_t index;
        char key;
        const char* after;
    } cases[] = {
        {"C_c", 0, 'X', "X_x"},          // the press takes its release along
        {"C_c", 2, 'X', "X_x"},          // and the other way round
        {"AC_ca", 1, 'X', "AX_xa"},      // nested: only the inner pair
        {"AC_ca", 4, 'X', "XC_cx"},      // the outer release finds the outer press
        {"C_cC_c", 3, 'X', "C_cX_x"},    // the second pair alone
        {"C_cC_c", 2, 'X', "X_xC_c"},    // the first release finds the first press
        {"C_", 0, 'X', "X_"},            // a press the recording cut off has no release to change
        {"_c", 1, 'X', "_x"},            // a release whose press came before the recording
        {"CC_c", 0, 'X', "XC_c"},        // the next action on C is a press: the first press is alone
        {"C_L_c", 0, 'X', "X_L_x"},      // other actions between do not matter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.index));
        MacroKey macro = MacroFrom(c.before);
        macro.MacroCommandActionNum = macro.CountCommandActions();
        const std::uint8_t commands = macro.MacroCommandActionNum;
        EXPECT_TRUE(ChangeKey(macro, c.index, std::uint8_t(c.key)));
        EXPECT_EQ(ScriptOf(macro), c.after);
        EXPECT_EQ(macro.MacroCommandActionNum, commands);
    }
}

// Whatever key is changed, a macro whose presses all had releases still releases every key it
// presses, and only delays and clicks are refused.
TEST(MacroEditing, NoKeyChangeLeavesAKeyHeld)
{
    const std::string script = "AB_baC_cA_a_BC_cb";
    const auto held = [](const MacroKey& macro) {
        std::map<std::uint8_t, int> down;
        for (std::size_t i = 0; i < macro.MacroActionNum(); ++i) {
            const MacroAction action = macro.Action(i);
            if (IsCommandAction(action) && action.bytes[0] != 0xE0)
                down[action.bytes[0]] += (action.bytes[1] & kReleaseFlag) ? -1 : 1;
        }
        return std::any_of(down.begin(), down.end(), [](const auto& entry) { return entry.second != 0; });
    };
    for (std::size_t index = 0; index < script.size(); ++index)
        for (const char key : {'A', 'B', 'C', 'X'}) {
            MacroKey macro = MacroFrom(script);
            SCOPED_TRACE(std::to_string(index) + " to " + key);
            EXPECT_EQ(ChangeKey(macro, index, std::uint8_t(key)), script[index] != '_');
            EXPECT_FALSE(held(macro)) << ScriptOf(macro);
        }
    MacroKey click = MacroFrom("L");
    EXPECT_FALSE(ChangeKey(click, 0, 'X'));
    EXPECT_FALSE(ChangeKey(click, 1, 'X'));
    EXPECT_EQ(ScriptOf(click), "L");
}

} // namespace
} // namespace tarvik
