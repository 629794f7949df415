/*
 * Drives a full apply pass through the real device link into a virtual mouse, then checks that
 * what the mouse decoded matches the payload builders' output for the same profile. The fixture
 * members are built in declaration order, each from those above it: headless host, quiet owner,
 * virtual mouse, link, command channel, empty caches, apply pass, then the apply context. The
 * constructor resets the profile, plugs the mouse in by cable and enumerates before any pass runs.
 * The single test applies a sequence of cumulative edits. After each one it runs a pass, compares
 * the mouse with the profile and checks that every received frame is well formed. It then runs a
 * second pass, which must send no frames because the caches already hold what went out.
 */
#include "device/download/ApplyPass.h"
#include "device/download/LinkCommandChannel.h"
#include "device/download/MacroEncoder.h"

#include "buttons/ButtonConstants.h"
#include "device/CommandBuilder.h"
#include "device/DeviceLink.h"
#include "device/DeviceLinkOwner.h"
#include "device/DpiPollingNotificationSink.h"
#include "device/virtual/VirtualMouse.h"
#include "macros/MacroLibrary.h"
#include "platform/headless/HeadlessWindowHost.h"
#include "settings/ProfileDefaults.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvik {
namespace {

// Sensor code table for the DPI payload: index i maps to 0x4000 + 7 * i, so index 2 is 0x400E. Its
// 200 entries include index 150, which the DPI edit below stores in a level.
const std::vector<std::uint16_t> kCodes = [] {
    std::vector<std::uint16_t> codes;
    for (std::uint16_t i = 0; i < 200; ++i)
        codes.push_back(std::uint16_t(0x4000 + 7 * i));
    return codes;
}();

// Owner and both notification sinks in one object, with every callback empty, so enumeration and
// link notifications start no timers, queries or refreshes during the test.
class QuietOwner final : public DeviceLinkOwner, public HidPresenceSink, public DpiPollingNotificationSink {
    void RequestApplyAfterEnumeration() override {}
    void StartStatusTimer() override {}
    void StopStatusTimer() override {}
    void PollStatusSoon() override {}
    void MakeStatusQuery() override {}
    void RefreshControls() override {}
    void EndForLostMouse() override {}
    void HidPresenceChanged(HidPresenceChange) override {}
    void OnDpiPollingNotification(std::uint8_t, std::uint8_t) override {}
};

// Copies count elements from begin into a byte vector so arrays of different types and lengths
// compare with EXPECT_EQ; the caller must make sure count elements exist from begin.
std::vector<std::uint8_t> Bytes(auto begin, std::size_t count)
{
    return {begin, begin + std::ptrdiff_t(count)};
}

// The real link to a virtual mouse, and the apply pass writing a profile through it.
struct MouseStateTest : ::testing::Test {
    HeadlessWindowHost host;
    QuietOwner owner;
    VirtualMouse mouse{host};
    DeviceLink link{mouse, owner};
    CommandBuilder commands;
    LinkCommandChannel channel{link, commands, host};
    LastSentCaches caches; // nothing known about the mouse yet: the first pass sends everything
    ApplyPass pass{channel, caches};
    MacroLibrary library;
    std::u16string noFunction = u"Disable";
    ApplyContext context{library, kCodes, noFunction};
    ProfileSettings profile;
    // Handed to every Run call; the test never reads it.
    bool refresh = false;

    MouseStateTest()
    {
        // Defaults first, so each edit in the test changes one known thing on top of a profile the
        // first pass sends in full.
        ResetProfileToDefaults(profile, 0, UiTextTable{}, 0x3325);
        // Plug, then register the quiet owner for both notification kinds, then enumerate, so the
        // link has found the mouse before the first apply.
        mouse.Plug(DeviceIdentity::Cable);
        link.RegisterForNotifications(owner, owner);
        link.Enumerate();
    }

    void ApplyEverything()
    {
        // Requests every group. Groups whose payload matches the caches still send nothing, which
        // is what lets the repeat pass stay silent.
        ApplyRequests all{true, true, true, true};
        // An ASSERT inside a helper only returns from the helper, so a failed run still lets the
        // caller go on to its checks.
        ASSERT_TRUE(pass.Run(profile, context, all, true, refresh).ran);
    }

    // What the mouse decoded from the frames it received is what the profile says.
    void ExpectMouseHoldsProfile()
    {
        // The button payload packs three bytes per device button, so device button d is compared
        // with bytes 3d to 3d+2; button 2 uses bytes 6 to 8.
        const ButtonPayload buttons = BuildButtonPayload(profile);
        for (int d = 0; d < 8; ++d) {
            // A button the mouse never received reads as three zeros, which fails against any
            // non-zero payload.
            const auto held = mouse.Button(d).value_or(std::array<std::uint8_t, 3>{});
            EXPECT_EQ(Bytes(held.begin(), 3), Bytes(buttons.begin() + 3 * d, 3)) << "device button " << d;
        }
        const auto setting = [&](std::uint8_t code) {
            return mouse.Setting(code).value_or(std::vector<std::uint8_t>{});
        };
        const DpiPayload dpi = BuildDpiPayload(profile, kCodes);
        // Only the first dpi.size() bytes of the stored DPI setting are compared.
        EXPECT_EQ(Bytes(setting(Command::kDpiLevels).begin(), dpi.size()), Bytes(dpi.begin(), dpi.size()));
        const DpiColorPayload colors = BuildDpiColorPayload(profile);
        EXPECT_EQ(setting(Command::kDpiColors), Bytes(colors.begin(), colors.size()));
        EXPECT_EQ(setting(Command::kPollingRate), std::vector<std::uint8_t>{BuildPollingPayload(profile)});
        // The lift setting is held as two bytes: the lift payload followed by a zero.
        EXPECT_EQ(setting(Command::kLiftOff), (std::vector<std::uint8_t>{BuildLiftPayload(profile), 0}));
        EXPECT_EQ(setting(Command::kDebounce), std::vector<std::uint8_t>{BuildDebouncePayload(profile)});
        const LightingPayload lighting = BuildLightingPayload(profile);
        // The lighting payload's first byte is its own length, so only the lighting[0] bytes after
        // it are what the mouse should hold.
        EXPECT_EQ(setting(Command::kLighting), Bytes(lighting.begin() + 1, lighting[0]));
        const PowerPayload power = BuildPowerPayload(profile);
        EXPECT_EQ(setting(Command::kPowerSaving), Bytes(power.begin(), power.size()));
        EXPECT_EQ(setting(Command::kMotionWakeup), std::vector<std::uint8_t>{BuildWakePayload(profile)});
        // Only buttons assigned a macro are checked; the slot each one is stored in is the low
        // nibble of its param1.
        for (const ButtonAssignment& button : profile.buttons) {
            if (button.Value.type != FunctionType::kMacro)
                continue;
            const std::uint8_t slot = button.Value.param1 & 0x0F;
            const EncodedMacro encoded = EncodeMacro(button.MacroKey, slot);
            // Three data bytes per command action; the encoded macro has four bytes ahead of them,
            // hence the offset of 4 in the comparison.
            const std::size_t dataBytes = 3u * button.MacroKey.MacroCommandActionNum;
            const std::vector<std::uint8_t> held = mouse.MacroSlot(slot);
            // ASSERT stops the helper before Bytes would read past a slot that holds too little.
            ASSERT_GE(held.size(), dataBytes) << "slot " << int(slot);
            EXPECT_EQ(Bytes(held.begin(), dataBytes), Bytes(encoded.begin() + 4, dataBytes)) << "slot " << int(slot);
        }
    }
};

TEST_F(MouseStateTest, AfterEveryPassTheMouseHoldsTheProfile)
{
    MacroItemLocation location;
    ASSERT_EQ(library.AddMacro(u"Burst", location), AddResult::Added);
    MacroKey& burst = *library.ItemAt(location)->macro;
    // Thirty actions cycle their first byte through 0x41 to 0x5A. Each is followed by an action
    // starting with 3 whose last byte grows from 10. The command count is then set by hand to 30,
    // one per action of the first kind.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(burst.InsertAction(burst.MacroActionNum(), MacroAction{{std::uint8_t(0x41 + i % 26), 0, 0, 0}}));
        ASSERT_TRUE(burst.InsertAction(burst.MacroActionNum(), MacroAction{{3, 0, 0, std::uint8_t(10 + i)}}));
    }
    burst.MacroCommandActionNum = 30;

    // Edits accumulate: each is applied on top of all before it, so each later pass sends only
    // what that edit changed. The first entry changes nothing, so its pass sends the whole default
    // profile into the empty caches.
    const std::pair<const char*, std::function<void(ProfileSettings&)>> edits[] = {
        {"nothing yet", [](ProfileSettings&) {}},
        {"a DPI colour", [](ProfileSettings& p) { p.DPILevelIndication[3] = Rgb(9, 8, 7); }},
        {"DPI levels",
         [](ProfileSettings& p) {
             // The mask turns on six levels, and level 2 takes sensor table index 150.
             p.DPIOffOnFlagValue = 0x3F;
             p.XYSetting[2] = 150;
         }},
        {"lighting with colours",
         [](ProfileSettings& p) {
             p.Lighting1ModeValue[0] = 2;
             p.Lighting1ColorSelected[2] = {1, 1, 0, 1, 0, 0, 1, 1, 0, 0};
             p.Lighting1FixedColor[2][3] = Rgb(0x10, 0x20, 0x30);
         }},
        {"polling, lift, debounce",
         [](ProfileSettings& p) {
             p.PollingRateValue[0] = 1;
             SetGeneralNumber(p, GeneralField::LiftDetectionHeight, 1);
             SetGeneralNumber(p, GeneralField::KeyDebounce, 4);
         }},
        {"a key",
         [](ProfileSettings& p) {
             // Assigns raw value bytes to profile button 4.
             p.buttons[4].Value = {0x70, 0x01, 0x06};
         }},
        {"a macro on two buttons",
         [&](ProfileSettings& p) {
             // Both buttons get the same macro, with function type kMacro, the library's index and
             // their own copy of its actions.
             for (std::size_t b : {2u, 6u}) {
                 p.buttons[b].Value = {FunctionType::kMacro, 0, 0};
                 p.buttons[b].MacroKeyIndex = burst.MacroKeyIndex;
                 p.buttons[b].MacroKey.CopyFrom(&burst);
             }
         }},
        {"power and wake",
         [](ProfileSettings& p) {
             SetGeneralNumber(p, GeneralField::PowerDownTime, 3);
             SetGeneralNumber(p, GeneralField::MotionWakeup, 0);
         }},
    };
    for (const auto& [name, edit] : edits) {
        // SCOPED_TRACE tags every failure below with the name of the edit that led to it.
        SCOPED_TRACE(name);
        edit(profile);
        ApplyEverything();
        ExpectMouseHoldsProfile();
        // Frames gather over the whole pass and are cleared only before the repeat pass.
        for (const ReceivedFrame& frame : mouse.Frames())
            EXPECT_TRUE(frame.wellFormed);
        // Applying again changes nothing and sends nothing.
        mouse.ClearFrames();
        ApplyEverything();
        // An empty frame list shows the first pass updated the caches for everything it sent.
        EXPECT_TRUE(mouse.Frames().empty());
    }
}

} // namespace
} // namespace tarvik
