/*
 * Tests two steps in sending a profile to the mouse. AssignMacroSlots numbers the slots of macro
 * buttons and can refresh each button's macro copy from the library. ApplyPass compares the
 * profile with LastSentCaches and sends only the changed groups, in a fixed order, with the macros
 * last. The fixture synchronises the caches with the default profile first, so only what a test
 * changes afterwards counts as changed. The recording channel keeps codes, bodies and a simulated
 * clock, and can fail chosen attempts or lack a handle, which the retry tests use through
 * Plan().Unsent().
 */
#include "device/download/ApplyPass.h"
#include "device/download/MacroSlotNumbering.h"

#include "RecordingChannel.h"
#include "macros/MacroLibrary.h"
#include "settings/ProfileDefaults.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Code table passed into every ApplyContext: 100 entries, all holding the same value.
const std::vector<std::uint16_t> kCodes(100, 0x0203);
// Name given to a button whose function is removed.
const std::u16string kNoFunction = u"Disable";

// A library with two macros at the root: "Fire" (loop type 2, count 5) and "Jump" (loop type 4).
struct Library {
    MacroLibrary library;
    std::uint32_t fire = 0;
    std::uint32_t jump = 0;

    Library()
    {
        fire = Add(u"Fire", 2, 5, 3);
        jump = Add(u"Jump", 4, 1, 1);
    }
    // Adds a macro at the root and sets its loop type and count. It appends `keys` key actions,
    // sets the command count to `keys`, and returns the index the library assigned.
    std::uint32_t Add(const std::u16string& name, std::uint8_t loopType, std::uint8_t loopNum, int keys)
    {
        MacroItemLocation location;
        EXPECT_EQ(library.AddMacro(name, location), AddResult::Added);
        MacroKey& macro = *library.ItemAt(location)->macro;
        macro.MacroKeyLoopType = loopType;
        macro.MacroKeyLoopNum = loopNum;
        for (int i = 0; i < keys; ++i)
            EXPECT_TRUE(macro.InsertAction(macro.MacroActionNum(), MacroAction{{0x41, 0, 0, 0}}));
        macro.MacroCommandActionNum = std::uint8_t(keys);
        return macro.MacroKeyIndex;
    }
    // Resolves a library index to the macro stored in the library itself, so changes made through
    // it alter the library's version.
    MacroKey& Macro(std::uint32_t index) { return *library.ItemAt(library.FindMacro(index))->macro; }
};

// The default profile, which the fixture also synchronises, so a test's changes are measured
// against it.
ProfileSettings Baseline()
{
    ProfileSettings profile;
    ResetProfileToDefaults(profile, 0, UiTextTable{}, 0x3325);
    return profile;
}

// Value {0x90, 0, 0} marks a macro button whose slot bytes are still empty. The button also stores
// the index and its own copy of the library macro.
void AssignMacro(ProfileSettings& profile, std::size_t button, Library& lib, std::uint32_t index)
{
    profile.buttons[button].Value = {0x90, 0, 0};
    profile.buttons[button].MacroKeyIndex = index;
    profile.buttons[button].MacroKey.CopyFrom(&lib.Macro(index));
}

// param1 holds the loop type in its high nibble and the slot in its low nibble, and param2 holds
// the loop count. Jump (loop type 4) gets slot 1, giving 0x41. Fire (loop type 2, count 5) gets
// slot 2, giving 0x22 and 5.
TEST(MacroSlotNumbering, SlotsFollowButtonOrderAndAreShared)
{
    Library lib;
    ProfileSettings profile = Baseline();
    AssignMacro(profile, 1, lib, lib.jump);
    AssignMacro(profile, 3, lib, lib.fire);
    AssignMacro(profile, 5, lib, lib.jump);
    EXPECT_FALSE(AssignMacroSlots(profile, lib.library, false, kNoFunction));
    EXPECT_EQ(profile.buttons[1].Value, (KeyAssignment{0x90, 0x41, 0})); // loop type 4, slot 1
    EXPECT_EQ(profile.buttons[3].Value, (KeyAssignment{0x90, 0x22, 5})); // loop type 2 with its count, slot 2
    EXPECT_EQ(profile.buttons[5].Value, (KeyAssignment{0x90, 0x41, 0})); // the same macro, the same slot
}

// Neither 999 nor 0 names a macro in this library, so buttons 0 and 2 are cleared and renamed.
// They take no slot, which is why button 4 gets slot 1.
TEST(MacroSlotNumbering, AButtonWhoseMacroIsGoneLosesItsFunction)
{
    Library lib;
    ProfileSettings profile = Baseline();
    AssignMacro(profile, 0, lib, lib.fire);
    profile.buttons[0].MacroKeyIndex = 999;
    AssignMacro(profile, 2, lib, lib.jump);
    profile.buttons[2].MacroKeyIndex = 0;
    AssignMacro(profile, 4, lib, lib.jump);
    EXPECT_FALSE(AssignMacroSlots(profile, lib.library, false, kNoFunction));
    for (std::size_t b : {0u, 2u}) {
        EXPECT_EQ(profile.buttons[b].Value, KeyAssignment{}) << b;
        EXPECT_EQ(profile.buttons[b].Name, kNoFunction) << b;
    }
    EXPECT_EQ(profile.buttons[4].Value.param1 & 0x0F, 1); // the first remaining macro button gets slot 1
}

// Without refresh the button keeps its copy with 3 commands, even though the library now says 7.
// With refresh the copy takes 7 and the call returns true.
TEST(MacroSlotNumbering, RefreshingCopiesTakesTheLibraryVersion)
{
    Library lib;
    ProfileSettings profile = Baseline();
    AssignMacro(profile, 0, lib, lib.fire);
    lib.Macro(lib.fire).MacroCommandActionNum = 7;
    EXPECT_FALSE(AssignMacroSlots(profile, lib.library, false, kNoFunction));
    EXPECT_EQ(profile.buttons[0].MacroKey.MacroCommandActionNum, 3);
    EXPECT_TRUE(AssignMacroSlots(profile, lib.library, true, kNoFunction));
    EXPECT_EQ(profile.buttons[0].MacroKey.MacroCommandActionNum, 7);
}

// Members are built in declaration order, so the library and the profile exist before the context
// and the pass that use them.
struct ApplyPassTest : ::testing::Test {
    Library lib;
    test::RecordingChannel channel;
    LastSentCaches caches;
    ApplyPass pass{channel, caches};
    ProfileSettings profile = Baseline();
    bool refresh = false;
    ApplyContext context{lib.library, kCodes, kNoFunction};

    // After this call the caches match the baseline, so nothing counts as changed until a test
    // alters the profile.
    ApplyPassTest() { pass.Synchronise(profile, context, refresh); }

    // The command codes of the recorded frames, in send order.
    std::vector<std::uint8_t> CodesSent() const { return channel.Codes(); }
};

// With the window hidden, the run reports that it did not run, sends nothing and leaves the
// requests set, so they can go out later.
TEST_F(ApplyPassTest, AHiddenWindowWritesNothingAndKeepsTheRequests)
{
    profile.buttons[0].Value = {1, 2, 3};
    ApplyRequests requests{true, true, false, false};
    const auto outcome = pass.Run(profile, context, requests, false, refresh);
    EXPECT_FALSE(outcome.ran);
    EXPECT_TRUE(channel.frames.empty());
    EXPECT_TRUE(requests.keyAssignments);
    EXPECT_TRUE(requests.dpiAndLighting);
}

// The first frame's body is button 2, the macro marker 0x90, then 0x21 (loop type 2, slot 1) and
// the count 5. Each group that went out has its request cleared.
TEST_F(ApplyPassTest, GroupsGoOutInOrderThenTheMacros)
{
    AssignMacro(profile, 2, lib, lib.fire);
    profile.DPILevelIndication[0] = 0x123456;
    SetGeneralNumber(profile, GeneralField::PowerDownTime, 9);
    SetGeneralNumber(profile, GeneralField::MotionWakeup, 0);
    ApplyRequests requests{true, true, true, true};
    const auto outcome = pass.Run(profile, context, requests, true, refresh);
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(pass.Plan().AnySent());
    EXPECT_EQ(CodesSent(), (std::vector<std::uint8_t>{Command::kKeyAssignment, Command::kDpiColors, Command::kPowerSaving,
                                                      Command::kMotionWakeup, Command::kMacroData}));
    EXPECT_EQ(channel.frames[0].body, (std::vector<std::uint8_t>{2, 0x90, 0x21, 5}));
    EXPECT_FALSE(requests.keyAssignments || requests.dpiAndLighting || requests.powerSaving || requests.motionWakeup);
}

TEST_F(ApplyPassTest, TheSameMacroOnTwoButtonsIsSentOnce)
{
    AssignMacro(profile, 1, lib, lib.fire);
    AssignMacro(profile, 3, lib, lib.fire);
    ApplyRequests requests{true, false, false, false};
    pass.Run(profile, context, requests, true, refresh);
    const std::vector<std::uint8_t> codes = CodesSent();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Command::kMacroData), 1);
    // Two key frames and one macro chunk, each followed by the mouse's pause; nothing else waits.
    EXPECT_EQ(channel.clock, 3 * Pacing::kAfterCommandMs);
}

// A profile equal to the caches still counts as a run, but it sends nothing, so the clock stays at
// 0.
TEST_F(ApplyPassTest, NothingChangedSendsNothingAndShowsNoProgress)
{
    ApplyRequests requests{true, true, true, true};
    const auto outcome = pass.Run(profile, context, requests, true, refresh);
    EXPECT_TRUE(outcome.ran);
    EXPECT_FALSE(pass.Plan().AnySent());
    EXPECT_TRUE(channel.frames.empty());
    EXPECT_EQ(channel.clock, 0);
}

// Without a handle nothing goes out, and the plan remembers the unsent key group and macro.
// Feeding Plan().Unsent() back in sends both once the handle is open.
TEST_F(ApplyPassTest, WithoutAHandleEverythingWaitsForTheNextPass)
{
    channel.handleOpen = false;
    AssignMacro(profile, 0, lib, lib.jump);
    ApplyRequests requests{true, false, false, false};
    (void)pass.Run(profile, context, requests, true, refresh);
    EXPECT_FALSE(pass.Plan().AnySent());
    EXPECT_TRUE(pass.Plan().Unsent().keyAssignments);
    EXPECT_TRUE(pass.Plan().MacroUnsent());

    channel.handleOpen = true;
    ApplyRequests retry = pass.Plan().Unsent();
    (void)pass.Run(profile, context, retry, true, refresh);
    EXPECT_EQ(CodesSent(), (std::vector<std::uint8_t>{Command::kKeyAssignment, Command::kMacroData}));
    EXPECT_TRUE(pass.Plan().AllSent());
}

// A switch to a profile that differs in every group, with one frame failing: the retry pass, asked
// for the groups that did not go out, sends exactly the frame that was missing.
TEST_F(ApplyPassTest, ARetrySendsExactlyTheMissingFrames)
{
    AssignMacro(profile, 2, lib, lib.fire);
    profile.DPILevelIndication[0] = 0x123456;
    profile.PollingRateValue[0] = 0;
    SetGeneralNumber(profile, GeneralField::PowerDownTime, 9);
    SetGeneralNumber(profile, GeneralField::MotionWakeup, 0);
    const std::vector<std::uint8_t> all{Command::kKeyAssignment, Command::kDpiColors, Command::kPollingRate,
                                        Command::kPowerSaving, Command::kMotionWakeup, Command::kMacroData};
    // Polling rate is in the list because this profile changes it. Each iteration resets the
    // channel and fails one attempt index. That frame is skipped while every other frame still
    // goes out, each adding one pause to the clock.
    for (std::size_t failing = 0; failing < all.size(); ++failing) {
        // The caches are saved so that the end of each iteration can restore them, which lets
        // every failing position start from the same known state.
        LastSentCaches before = caches;
        channel = {};
        channel.failingAttempts = {int(failing)};
        ApplyRequests requests = kAllGroups;
        (void)pass.Run(profile, context, requests, true, refresh);
        std::vector<std::uint8_t> expected = all;
        expected.erase(expected.begin() + std::ptrdiff_t(failing));
        EXPECT_EQ(CodesSent(), expected) << "failing frame " << failing;
        EXPECT_EQ(channel.clock, int(expected.size()) * Pacing::kAfterCommandMs);
        EXPECT_FALSE(pass.Plan().AllSent());

        channel.frames.clear();
        ApplyRequests retry = pass.Plan().Unsent();
        (void)pass.Run(profile, context, retry, true, refresh);
        EXPECT_EQ(CodesSent(), std::vector<std::uint8_t>{all[failing]}) << "failing frame " << failing;
        EXPECT_TRUE(pass.Plan().AllSent());
        caches = before;
    }
}

// After a run that ended with changes unsent nothing is known of the mouse: everything goes.
TEST_F(ApplyPassTest, UnknownCachesSendTheWholeProfile)
{
    AssignMacro(profile, 2, lib, lib.fire);
    pass.Synchronise(profile, context, refresh);
    // Marking the caches unknown after synchronising means they no longer hold anything back, so
    // every group is sent.
    caches.MarkUnknown();
    ApplyRequests requests = kAllGroups;
    (void)pass.Run(profile, context, requests, true, refresh);
    const std::vector<std::uint8_t> codes = CodesSent();
    // Eight key-assignment frames come first, followed by one frame per other command in a fixed
    // order, with the macro last.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Command::kKeyAssignment), 8);
    EXPECT_EQ(std::vector<std::uint8_t>(codes.begin() + 8, codes.end()),
              (std::vector<std::uint8_t>{Command::kDpiLevels, Command::kDpiColors, Command::kPollingRate,
                                         Command::kLiftOff, Command::kDebounce, Command::kLighting,
                                         Command::kPowerSaving, Command::kMotionWakeup, Command::kMacroData}));
}

// A pass sent a frame at a time, as the window does it: each call sends one frame.
TEST_F(ApplyPassTest, APassGoesOutOneFrameAtATime)
{
    profile.DPILevelIndication[0] = 0x123456;
    profile.PollingRateValue[0] = 0;
    ApplyRequests requests{false, true, false, false};
    (void)pass.Begin(profile, context, requests, true, refresh);
    EXPECT_TRUE(pass.Running());
    EXPECT_TRUE(channel.frames.empty());
    EXPECT_TRUE(pass.SendNext());
    EXPECT_EQ(CodesSent(), std::vector<std::uint8_t>{Command::kDpiColors});
    EXPECT_TRUE(pass.SendNext());
    EXPECT_EQ(channel.frames.size(), 2u);
    EXPECT_FALSE(pass.SendNext());
    EXPECT_FALSE(pass.Running());
}

// The first pass clears `refresh` through its reference and reports a profile change. The second
// pass, with the flag already spent, reports none.
TEST_F(ApplyPassTest, TheRefreshFlagIsSpentByOnePass)
{
    AssignMacro(profile, 0, lib, lib.jump);
    refresh = true;
    ApplyRequests requests;
    EXPECT_TRUE(pass.Run(profile, context, requests, true, refresh).profileChanged);
    EXPECT_FALSE(refresh);
    EXPECT_FALSE(pass.Run(profile, context, requests, true, refresh).profileChanged);
}

} // namespace
} // namespace tarvik
