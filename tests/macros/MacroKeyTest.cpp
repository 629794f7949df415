/*
 * Unit tests for MacroKey's fixed array of kMacroActionSlots action slots and its separate
 * used-action count. Insert and remove shift whole slots within the array. Set and read are
 * bounded by the array rather than the count. CopyFrom takes the scalar fields and appends the
 * used actions. CountCommandActions looks only at used actions. The helpers build one-key actions
 * and macros filled by appending. They then read back the first byte of the leading slots, so
 * results can be compared as short lists.
 */
#include "MacroKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tarvik {
namespace {

// The code goes in byte 0 and the flags in byte 1; the last two bytes stay zero.
MacroAction Key(std::uint8_t code, std::uint8_t flags = 0)
{
    return MacroAction{{code, flags, 0, 0}};
}

// Each code is inserted at the current count, so the used actions are exactly `codes` in order. A
// failed insert is recorded as a test failure, but the loop goes on.
MacroKey MacroWith(std::initializer_list<std::uint8_t> codes)
{
    MacroKey macro;
    for (std::uint8_t code : codes)
        EXPECT_TRUE(macro.InsertAction(macro.MacroActionNum(), Key(code)));
    return macro;
}

// This reads byte 0 of every slot below `slots`, including slots past the used count, so tests can
// see stale or cleared slots.
std::vector<std::uint8_t> Codes(const MacroKey& macro, std::size_t slots)
{
    std::vector<std::uint8_t> codes;
    for (std::size_t i = 0; i < slots; ++i)
        codes.push_back(macro.Action(i).bytes[0]);
    return codes;
}

TEST(MacroKey, InsertMovesLaterActionsUpAndCountsThem)
{
    MacroKey macro = MacroWith({0x41, 0x43});
    // Inserting at 1 into {0x41, 0x43} moves slot 1 and the slots after it up by one, which gives
    // {0x41, 0x42, 0x43} and a count of 3; slot 3 stays zero.
    ASSERT_TRUE(macro.InsertAction(1, Key(0x42)));
    EXPECT_EQ(macro.MacroActionNum(), 3u);
    EXPECT_EQ(Codes(macro, 4), (std::vector<std::uint8_t>{0x41, 0x42, 0x43, 0}));
}

TEST(MacroKey, InsertBeyondTheCountAppends)
{
    MacroKey macro = MacroWith({0x41});
    // With one used action, index 200 is past the count, so the action lands at slot 1 rather than
    // slot 200.
    ASSERT_TRUE(macro.InsertAction(200, Key(0x42)));
    EXPECT_EQ(Codes(macro, 3), (std::vector<std::uint8_t>{0x41, 0x42, 0}));
}

TEST(MacroKey, InsertIntoAFullMacroFailsAndChangesNothing)
{
    MacroKey macro;
    for (std::size_t i = 0; i < kMacroActionSlots; ++i)
        ASSERT_TRUE(macro.InsertAction(i, Key(static_cast<std::uint8_t>(i))));
    // The whole-object copy lets the equality check prove that the failed insert changed no slot
    // and no field.
    const MacroKey before = macro;
    EXPECT_FALSE(macro.InsertAction(0, Key(0xFF)));
    EXPECT_EQ(macro, before);
}

TEST(MacroKey, InsertLosesTheLastSlot)
{
    MacroKey macro;
    // SetAction writes slots without raising the count, which stays at zero here.
    ASSERT_TRUE(macro.SetAction(kMacroActionSlots - 1, Key(0x99)));
    ASSERT_TRUE(macro.SetAction(kMacroActionSlots - 2, Key(0x98)));
    // Slot 0 is inserted even though the count is zero, and every slot shifts up. The value in the
    // last slot falls off, and the one before it takes its place.
    ASSERT_TRUE(macro.InsertAction(0, Key(0x41)));
    EXPECT_EQ(macro.Action(kMacroActionSlots - 1).bytes[0], 0x98);
}

TEST(MacroKey, RemoveMovesLaterSlotsDownAndClearsTheLast)
{
    MacroKey macro = MacroWith({0x41, 0x42, 0x43});
    ASSERT_TRUE(macro.SetAction(kMacroActionSlots - 1, Key(0x99)));
    // Slots past the count shift down too, so 0x99 moves from the last slot to the one before it,
    // and the last slot becomes an all-zero action.
    ASSERT_TRUE(macro.RemoveAction(0));
    EXPECT_EQ(macro.MacroActionNum(), 2u);
    EXPECT_EQ(Codes(macro, 3), (std::vector<std::uint8_t>{0x42, 0x43, 0}));
    EXPECT_EQ(macro.Action(kMacroActionSlots - 2).bytes[0], 0x99);
    EXPECT_EQ(macro.Action(kMacroActionSlots - 1), MacroAction{});
}

TEST(MacroKey, RemoveAtOrBeyondTheCountFails)
{
    MacroKey macro = MacroWith({0x41});
    // Index 1 equals the count, so nothing is removed; an index past the array fails the same way.
    EXPECT_FALSE(macro.RemoveAction(1));
    EXPECT_FALSE(macro.RemoveAction(kMacroActionSlots + 5));
    EXPECT_EQ(macro.MacroActionNum(), 1u);
}

TEST(MacroKey, SetActionOutsideTheSlotsFailsAndReadingThereGivesSlotZero)
{
    MacroKey macro = MacroWith({0x41});
    // kMacroActionSlots is one past the last slot, so setting there fails. Slot 5 is past the
    // count of one, but it is accepted and the count is unchanged.
    EXPECT_FALSE(macro.SetAction(kMacroActionSlots, Key(0x42)));
    EXPECT_TRUE(macro.SetAction(5, Key(0x45)));
    EXPECT_EQ(macro.MacroActionNum(), 1u);
    // Reading a slot outside the array returns slot 0's action instead of failing.
    EXPECT_EQ(macro.Action(kMacroActionSlots).bytes[0], 0x41);
    EXPECT_EQ(macro.Action(5).bytes[0], 0x45);
}

TEST(MacroKey, ActionCountFromADamagedSourceIsCappedAtTheSlotCount)
{
    MacroKey macro;
    // A stored count larger than the array is clamped to kMacroActionSlots.
    macro.SetMacroActionNum(9999);
    EXPECT_EQ(macro.MacroActionNum(), kMacroActionSlots);
}

TEST(MacroKey, CopyFromNothingOnlyEmptiesTheCount)
{
    MacroKey macro = MacroWith({0x41, 0x42});
    macro.name = u"kept";
    // A null source resets only the count; the name and the slot contents keep their values.
    macro.CopyFrom(nullptr);
    EXPECT_EQ(macro.MacroActionNum(), 0u);
    EXPECT_EQ(macro.name, u"kept");
    EXPECT_EQ(macro.Action(1).bytes[0], 0x42);
}

TEST(MacroKey, CopyFromTakesEveryFieldAndTheUsedActions)
{
    MacroKey source = MacroWith({0x41, 0x42});
    source.name = u"Combo";
    source.MacroKeyIndex = 77;
    source.MacroKeyLoopType = 4;
    source.MacroKeyLoopNum = 9;
    source.MacroCommandActionNum = 2;
    // Slot 10 lies past the source's count of two, so CopyFrom must not carry it over.
    ASSERT_TRUE(source.SetAction(10, Key(0x55)));

    // The target already has three used actions, to show what happens to existing slots.
    MacroKey copy = MacroWith({0x31, 0x32, 0x33});
    copy.CopyFrom(&source);

    EXPECT_EQ(copy.name, u"Combo");
    EXPECT_EQ(copy.MacroKeyIndex, 77u);
    EXPECT_EQ(copy.MacroKeyLoopType, 4);
    EXPECT_EQ(copy.MacroKeyLoopNum, 9);
    EXPECT_EQ(copy.MacroCommandActionNum, 2);
    EXPECT_EQ(copy.MacroActionNum(), 2u);
    // Unused source slots are not copied; the copy's own stale slots were pushed up by the appends.
    EXPECT_EQ(Codes(copy, 6), (std::vector<std::uint8_t>{0x41, 0x42, 0x31, 0x32, 0x33, 0}));
    EXPECT_EQ(copy.Action(10), MacroAction{});
}

// Only codes of 8 and above count as commands. For example, {8, 3, 0x41} counts 8 and 0x41, which
// gives 2, while every code below 8 gives 0.
TEST(MacroKey, CommandCountTakesCodesFromEightOnAmongTheUsedActions)
{
    struct Case {
        const char* name;
        MacroKey macro;
        std::uint8_t commands;
    } const cases[] = {
        {"empty", MacroWith({}), 0},
        {"delays and codes below eight", MacroWith({3, 0, 7, 3}), 0},
        {"eight is the first command", MacroWith({8, 3, 0x41}), 2},
        {"mouse steps and extra keys", MacroWith({0xE0, 3, 0xE7, 0xFB}), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.macro.CountCommandActions(), c.commands) << c.name;
}

TEST(MacroKey, CommandCountIgnoresSlotsBeyondTheActionCount)
{
    MacroKey macro = MacroWith({0x41, 3, 0x41});
    // Lowering the count to one leaves slots 1 and 2 filled but unused, so only slot 0's 0x41 is
    // counted.
    macro.SetMacroActionNum(1);
    ASSERT_TRUE(macro.SetAction(300, Key(0x42)));
    EXPECT_EQ(macro.CountCommandActions(), 1);
}

TEST(MacroKey, CommandCountOfMoreThan255CommandsStopsAt255)
{
    MacroKey macro;
    for (std::size_t slot = 0; slot < kMacroActionSlots; ++slot)
        ASSERT_TRUE(macro.SetAction(slot, Key(0x41)));
    // All 336 slots hold a command, which is more than a byte can hold, so the result is held at
    // 255.
    macro.SetMacroActionNum(kMacroActionSlots);
    EXPECT_EQ(macro.CountCommandActions(), 255);
}

TEST(MacroKey, ActionBytesAreTheFourBytesOfEverySlotInSlotOrder)
{
    MacroKey macro = MacroWith({0x41});
    ASSERT_TRUE(macro.SetAction(1, MacroAction{{0x03, 0x00, 0x01, 0xF4}}));
    ASSERT_TRUE(macro.SetAction(kMacroActionSlots - 1, MacroAction{{0xAB, 0xCD, 0xEF, 0x01}}));
    // The flattened bytes put slot n at offsets 4n to 4n+3 and cover every slot, whatever the
    // count.
    const std::array<std::uint8_t, kAllActionBytes> bytes = macro.ActionBytes();
    for (std::size_t slot = 0; slot < kMacroActionSlots; ++slot) {
        const MacroAction action = macro.Action(slot);
        EXPECT_TRUE(std::equal(action.bytes.begin(), action.bytes.end(), bytes.begin() + 4 * slot)) << "slot " << slot;
    }
}

TEST(MacroKey, SettingActionBytesOverwritesEverySlotAndKeepsTheCount)
{
    MacroKey macro = MacroWith({0x41, 0x42});
    std::array<std::uint8_t, kAllActionBytes> bytes{};
    // Byte i is i*7 truncated to 8 bits, so each slot gets a distinct pattern; slot 0 becomes {0,
    // 7, 14, 21}.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    macro.SetActionBytes(bytes);
    EXPECT_EQ(macro.MacroActionNum(), 2u);
    EXPECT_EQ(macro.Action(0), (MacroAction{{0, 7, 14, 21}}));
    EXPECT_EQ(macro.Action(kMacroActionSlots - 1).bytes[3], static_cast<std::uint8_t>((kAllActionBytes - 1) * 7));
    EXPECT_EQ(macro.ActionBytes(), bytes);
}

} // namespace
} // namespace tarvik
