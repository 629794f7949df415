/*
 * Tests the settings downloader against a recording channel. Plans for buttons, DPI and lighting,
 * power and wake are filled into a frame plan and sent, then the recorded codes, bodies, length
 * bytes and pause-clock stamps are checked. The fixture first synchronises the caches with the
 * baseline profile, so a pass over an unchanged profile sends nothing and each test sees only the
 * frames its own edits cause. Tests outside the fixture call the payload builders directly to pin
 * down the byte layouts of DPI, lift and lighting.
 */
#include "device/download/SettingsDownloader.h"

#include "RecordingChannel.h"
#include "settings/ProfileDefaults.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// A small sensor table: index i has device code 0x0100 + i.
const std::vector<std::uint16_t> kCodes = [] {
    std::vector<std::uint16_t> codes;
    for (std::uint16_t i = 0; i < 200; ++i)
        codes.push_back(std::uint16_t(0x0100 + i));
    return codes;
}();

// The same defaults the fixture synchronises with, so a copy of Baseline() differs from the caches
// only by its later edits.
ProfileSettings Baseline()
{
    ProfileSettings profile;
    ResetProfileToDefaults(profile, 0, UiTextTable{}, 0x3325);
    return profile;
}

struct SettingsDownloadTest : ::testing::Test {
    test::RecordingChannel channel;
    LastSentCaches caches;
    // Declared after caches, which it is built from.
    SettingsDownloader downloader{caches};
    ProfileSettings profile = Baseline();

    // Marks the baseline as already on the mouse without sending anything.
    SettingsDownloadTest() { SettingsDownloader::Synchronise(profile, kCodes, caches); }

    // Plans one group and sends it as a pass would; returns what did not go out.
    template <typename Plan>
    FramePlan Send(Plan plan)
    {
        // A fresh plan per call; SendAll sends its frames and updates the caches for what went
        // out, and the returned plan lets a test ask what stayed unsent.
        FramePlan frames;
        plan(frames);
        frames.SendAll(channel, caches);
        return frames;
    }
    FramePlan SendButtons(const ProfileSettings& p)
    {
        return Send([&](FramePlan& f) { downloader.PlanButtons(p, f); });
    }
    FramePlan SendDpiAndLighting(const ProfileSettings& p)
    {
        return Send([&](FramePlan& f) { downloader.PlanDpiAndLighting(p, kCodes, f); });
    }
    FramePlan SendPower(const ProfileSettings& p)
    {
        return Send([&](FramePlan& f) { downloader.PlanPower(p, f); });
    }
    FramePlan SendWake(const ProfileSettings& p)
    {
        return Send([&](FramePlan& f) { downloader.PlanWake(p, f); });
    }
    // The apply pass of a profile switch: every group.
    void ApplyAll(const ProfileSettings& p)
    {
        // All four groups go into one plan, as in the pass of a profile switch.
        Send([&](FramePlan& f) {
            downloader.PlanButtons(p, f);
            downloader.PlanDpiAndLighting(p, kCodes, f);
            downloader.PlanPower(p, f);
            downloader.PlanWake(p, f);
        });
    }
    std::vector<std::uint8_t> CodesSent() const { return channel.Codes(); }
};

TEST_F(SettingsDownloadTest, NothingChangedSendsNothing)
{
    ApplyAll(profile);
    EXPECT_TRUE(channel.frames.empty());
}

TEST_F(SettingsDownloadTest, OneDpiColorChangeSendsOneColorFrameWithAllColors)
{
    // Changes the colour of level 1 only.
    profile.DPILevelIndication[1] = Rgb(0x12, 0x34, 0x56);
    SendDpiAndLighting(profile);
    ASSERT_EQ(CodesSent(), std::vector<std::uint8_t>{Command::kDpiColors});
    const auto& frame = channel.frames[0];
    // A length of 24 covers all eight colours at three bytes each, though only one changed; level
    // 1's colour sits at body bytes 3 to 5.
    EXPECT_EQ(frame.lengthByte, 24);
    EXPECT_EQ(frame.packetField, 1);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.body.begin() + 3, frame.body.begin() + 6)),
              (std::vector<std::uint8_t>{0x12, 0x34, 0x56}));
    const DpiColorPayload expected = BuildDpiColorPayload(profile);
    EXPECT_EQ(frame.body, std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

TEST_F(SettingsDownloadTest, ProfilesDifferingInButtonFourSendOnlyDeviceIndexThree)
{
    ProfileSettings other = profile;
    // Here profile button 4 goes out with device index 3 as the first body byte, then its three
    // value bytes; the length byte of 4 counts the index too.
    other.buttons[4].Value = {0x11, 0x22, 0x33};
    ApplyAll(other);
    ASSERT_EQ(CodesSent(), std::vector<std::uint8_t>{Command::kKeyAssignment});
    EXPECT_EQ(channel.frames[0].body, (std::vector<std::uint8_t>{3, 0x11, 0x22, 0x33}));
    EXPECT_EQ(channel.frames[0].lengthByte, 4);
}

TEST_F(SettingsDownloadTest, ProfilesDifferingOnlyInSleepTimeSendOnlyThePowerFrame)
{
    ProfileSettings other = profile;
    SetGeneralNumber(other, GeneralField::PowerDownTime, 9);
    ApplyAll(other);
    ASSERT_EQ(CodesSent(), std::vector<std::uint8_t>{Command::kPowerSaving});
    // Sleep time is the first power byte; the second is taken from the builder rather than pinned.
    EXPECT_EQ(channel.frames[0].body, (std::vector<std::uint8_t>{9, BuildPowerPayload(other)[1]}));
}

TEST_F(SettingsDownloadTest, OnlyFramesThatWentOutArePaced)
{
    SendButtons(profile);
    // The clock only moves when a frame goes out, so an unchanged plan costs no wait.
    EXPECT_EQ(channel.clock, 0); // nothing changed: nothing to give the mouse time for
    profile.buttons[7].Value = {1, 2, 3};
    SendButtons(profile);
    ASSERT_EQ(channel.frames.size(), 1u);
    // A frame is stamped before its pause, so the first is at 0 and the clock ends one pause
    // later.
    EXPECT_EQ(channel.frames[0].at, 0);
    // Button 7 goes out with index 7, so the device index is not a fixed offset from the profile
    // index.
    EXPECT_EQ(channel.frames[0].body, (std::vector<std::uint8_t>{7, 1, 2, 3}));
    EXPECT_EQ(channel.clock, Pacing::kAfterCommandMs);
}

// Every sender: the first frame fails as a broken write would; the next pass sends exactly it.
TEST_F(SettingsDownloadTest, AFrameThatFailedIsSentAgainByTheNextPass)
{
    // Each case edits one sender's setting, the only one differing from the baseline, so its frame
    // is the only one planned and attempt 0 hits exactly that frame.
    struct Case {
        const char* name;
        void (*edit)(ProfileSettings&);
        std::uint8_t code;
        ApplyRequests unsent;
    } const cases[] = {
        {"button",
         [](ProfileSettings& p) {
             p.buttons[1].Value = {1, 0xF2, 0};
         },
         Command::kKeyAssignment,
         {.keyAssignments = true}},
        {"DPI colours",
         [](ProfileSettings& p) { p.DPILevelIndication[2] = Rgb(1, 2, 3); },
         Command::kDpiColors,
         {.dpiAndLighting = true}},
        {"polling",
         [](ProfileSettings& p) { p.PollingRateValue[0] = 1; },
         Command::kPollingRate,
         {.dpiAndLighting = true}},
        {"power",
         [](ProfileSettings& p) { SetGeneralNumber(p, GeneralField::PowerDownTime, 7); },
         Command::kPowerSaving,
         {.powerSaving = true}},
        {"wake",
         [](ProfileSettings& p) { SetGeneralNumber(p, GeneralField::MotionWakeup, 0); },
         Command::kMotionWakeup,
         {.motionWakeup = true}},
    };
    for (const Case& c : cases) {
        ProfileSettings edited = Baseline();
        c.edit(edited);
        channel.frames.clear();
        // Resets the channel so that attempt 0 of this case fails; the caches keep whatever state
        // Synchronise last gave them.
        channel.attempts = 0;
        channel.clock = 0;
        channel.failingAttempts = {0};
        FramePlan plan;
        downloader.PlanButtons(edited, plan);
        downloader.PlanDpiAndLighting(edited, kCodes, plan);
        downloader.PlanPower(edited, plan);
        downloader.PlanWake(edited, plan);
        plan.SendAll(channel, caches);
        EXPECT_TRUE(channel.frames.empty()) << c.name;
        // A failed send skips the pause.
        EXPECT_EQ(channel.clock, 0) << c.name << ": a failed frame costs no pause";
        EXPECT_EQ(plan.Unsent().keyAssignments, c.unsent.keyAssignments) << c.name;
        EXPECT_EQ(plan.Unsent().dpiAndLighting, c.unsent.dpiAndLighting) << c.name;
        EXPECT_EQ(plan.Unsent().powerSaving, c.unsent.powerSaving) << c.name;
        EXPECT_EQ(plan.Unsent().motionWakeup, c.unsent.motionWakeup) << c.name;
        // Unsent names exactly the group whose frame failed, and AnySent is false since nothing
        // went out.
        EXPECT_FALSE(plan.AnySent()) << c.name;

        channel.failingAttempts.clear();
        // The failed frame left its cache untouched, so a fresh pass finds the same difference and
        // sends just that one frame.
        ApplyAll(edited);
        EXPECT_EQ(CodesSent(), std::vector<std::uint8_t>{c.code}) << c.name;
        // Now the cache holds the frame, so a second pass adds nothing.
        ApplyAll(edited);
        EXPECT_EQ(channel.frames.size(), 1u) << c.name << ": once sent, it is not sent again";
        // Puts the caches back to the baseline for the next case, which resets the channel at the
        // top of the loop.
        SettingsDownloader::Synchronise(Baseline(), kCodes, caches);
    }
}

TEST_F(SettingsDownloadTest, GroupFramesGoOutInTheirFixedOrderEachPaced)
{
    // Six settings of the group change at once: mask, colour of level 0, polling, lift, debounce
    // and lighting mode.
    profile.DPIOffOnFlagValue = 0x07;
    profile.DPILevelIndication[0] = 0x010203;
    profile.PollingRateValue[0] = 0;
    SetGeneralNumber(profile, GeneralField::LiftDetectionHeight, 1);
    SetGeneralNumber(profile, GeneralField::KeyDebounce, 20);
    profile.Lighting1ModeValue[0] = 4;
    SendDpiAndLighting(profile);
    ASSERT_EQ(CodesSent(), (std::vector<std::uint8_t>{Command::kDpiLevels, Command::kDpiColors, Command::kPollingRate,
                                                      Command::kLiftOff, Command::kDebounce, Command::kLighting}));
    for (std::size_t i = 0; i < channel.frames.size(); ++i)
        EXPECT_EQ(channel.frames[i].at, int(i) * Pacing::kAfterCommandMs);
    EXPECT_EQ(channel.frames[2].body, std::vector<std::uint8_t>{8});        // 125 Hz
    // Lift height 1 goes out as two bytes, 1 then 0.
    EXPECT_EQ(channel.frames[3].body, (std::vector<std::uint8_t>{1, 0}));
    // Debounce is sent as the number set, 20.
    EXPECT_EQ(channel.frames[4].body, std::vector<std::uint8_t>{20});
}

TEST(LiftPayload, AnyHeightButOneIsSentAsTwo)
{
    ProfileSettings profile = Baseline();
    // Height 1 is sent as 1; 0, 2 and 3 are all sent as 2.
    for (const auto& [height, sent] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{0, 2}}) {
        SetGeneralNumber(profile, GeneralField::LiftDetectionHeight, height);
        EXPECT_EQ(BuildLiftPayload(profile), sent) << height;
    }
}

TEST_F(SettingsDownloadTest, WithoutAHandleNothingGoesOutAndTheDifferenceWaits)
{
    // With no handle every send fails, so nothing is cached and no pause is taken.
    channel.handleOpen = false;
    profile.buttons[0].Value = {9, 9, 9};
    SetGeneralNumber(profile, GeneralField::MotionWakeup, 0);
    ApplyAll(profile);
    EXPECT_EQ(channel.clock, 0);
    channel.handleOpen = true;
    ApplyAll(profile);
    // Once the handle is open the same pass sends both waiting differences, button frame before
    // wake frame.
    EXPECT_EQ(CodesSent(), (std::vector<std::uint8_t>{Command::kKeyAssignment, Command::kMotionWakeup}));
}

TEST(DpiPayload, CountNibbleMaskAndCurrentLevel)
{
    struct Case {
        std::uint8_t mask;
        std::uint8_t currentLevel;
        std::uint8_t byteA;
    } const cases[] = {
        {0xFF, 0, 0x18},
        {0x3F, 0, 0x16},
        {0x3F, 1, 0x26},
        {0x00, 0, 0x10},
    };
    // In these cases the first byte has current level + 1 in its high nibble and the count of set
    // mask bits in its low: 0x3F has six bits, so level 1 gives 0x26. The second byte is the mask
    // unchanged.
    for (const Case& c : cases) {
        ProfileSettings profile = Baseline();
        profile.DPIOffOnFlagValue = c.mask;
        profile.CurrentDPILevelValue = c.currentLevel;
        const DpiPayload payload = BuildDpiPayload(profile, kCodes);
        EXPECT_EQ(payload[0], c.byteA) << int(c.mask) << "/" << int(c.currentLevel);
        EXPECT_EQ(payload[1], c.mask);
    }
}

TEST(DpiPayload, SixLevelsCarryTheirDeviceCodesLowByteFirst)
{
    ProfileSettings profile = Baseline();
    // Level L takes table index 10 + L, whose code is 0x0100 + 10 + L, so its low byte is 0x0A + L
    // and its high byte 0x01.
    for (std::uint16_t level = 0; level < 8; ++level)
        profile.XYSetting[level] = std::uint16_t(10 + level);
    profile.XYSetting[7] = 60000; // outside the table: never looked up
    const DpiPayload payload = BuildDpiPayload(profile, kCodes);
    for (std::size_t level = 0; level < 6; ++level) {
        EXPECT_EQ(payload[2 + 2 * level], std::uint8_t(0x0A + level));
        EXPECT_EQ(payload[3 + 2 * level], 0x01);
    }
    // Only six levels are encoded, two bytes each from byte 2, so everything from byte 14 on is
    // zero, including anything for level 7.
    for (std::size_t i = 14; i < payload.size(); ++i)
        EXPECT_EQ(payload[i], 0) << i;
}

TEST(LightingPayload, ModeLayouts)
{
    ProfileSettings profile = Baseline();
    auto& mode2 = profile.Lighting1FixedColor[2];
    for (std::size_t slot = 0; slot < 8; ++slot) {
        profile.Lighting1ColorSelected[2][slot] = 1;
        mode2[slot] = Rgb(std::uint8_t(slot + 1), 0, 0);
    }
    mode2[3] = 0; // black is left out
    profile.Lighting1ModeValue[0] = 2;
    profile.Lighting1Speed[2] = 3;
    profile.Lighting1Brightness[2] = 1;
    // Selected slots 0 to 6 minus black slot 3 leave six colours, packed three bytes each from
    // byte 4. That gives a length of 3 + 18 = 21 after the length byte, and puts slot 4 at byte 13
    // and slot 6 at byte 19.
    LightingPayload area = BuildLightingPayload(profile);
    EXPECT_EQ(area[0], 21);
    EXPECT_EQ(area[1], 2);
    EXPECT_EQ(area[2], 0x24);
    EXPECT_EQ(area[3], 6);
    EXPECT_EQ(area[4], 1);
    EXPECT_EQ(area[13], 5); // slots 0, 1, 2, then 4
    EXPECT_EQ(area[19], 7); // slot 6 is the last; slot 7 is never sent
    for (std::size_t i = 22; i < area.size(); ++i)
        EXPECT_EQ(area[i], 0);

    profile.Lighting1ModeValue[0] = 6;
    profile.Lighting1ColorSelected[6] = {1, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    profile.Lighting1FixedColor[6][0] = Rgb(1, 2, 3);
    profile.Lighting1FixedColor[6][1] = Rgb(4, 5, 6);
    profile.Lighting1FixedColor[6][2] = Rgb(7, 8, 9);
    area = BuildLightingPayload(profile);
    EXPECT_EQ(area[0], 23);
    // In mode 6 colours keep fixed three-byte positions from byte 3 instead of being packed, and
    // the unselected slot reads as zeros.
    EXPECT_EQ((std::vector<std::uint8_t>(area.begin() + 3, area.begin() + 12)),
              (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 7, 8, 9})); // unselected slot 1 is zeros

    profile.Lighting1ModeValue[0] = 3;
    profile.Lighting1ColorSelected[3][0] = 0; // the first colour goes out selected or not
    profile.Lighting1FixedColor[3][0] = Rgb(0xAA, 0xBB, 0xCC);
    area = BuildLightingPayload(profile);
    // One three-byte colour from byte 3 gives a length of 5.
    EXPECT_EQ(area[0], 5);
    EXPECT_EQ(area[3], 0xAA);
    EXPECT_EQ(area[5], 0xCC);

    profile.Lighting1ModeValue[0] = 1;
    profile.Lighting1Direction[1] = 1;
    area = BuildLightingPayload(profile);
    EXPECT_EQ(area[0], 3);
    EXPECT_EQ(area[3], 1);

    profile.Lighting1ModeValue[0] = 7;
    area = BuildLightingPayload(profile);
    EXPECT_EQ(area[0], 8);

    profile.Lighting1ModeValue[0] = 200; // only a damaged file carries such a mode
    area = BuildLightingPayload(profile);
    // Even an out-of-range mode yields a two-byte area rather than an empty one.
    EXPECT_EQ(area[0], 2);
}

TEST_F(SettingsDownloadTest, ASpeedChangeOfAnotherModeSendsNothing)
{
    profile.Lighting1ModeValue[0] = 2;
    SendDpiAndLighting(profile);
    channel.frames.clear();
    // Mode 5 is not the current mode, so its speed is not in the payload and the cached lighting
    // frame still matches.
    profile.Lighting1Speed[5] = std::uint8_t(profile.Lighting1Speed[5] + 1);
    SendDpiAndLighting(profile);
    EXPECT_TRUE(channel.frames.empty());
    profile.Lighting1Speed[2] = std::uint8_t(profile.Lighting1Speed[2] + 1);
    SendDpiAndLighting(profile);
    ASSERT_EQ(CodesSent(), std::vector<std::uint8_t>{Command::kLighting});
    EXPECT_EQ(channel.frames[0].lengthByte, BuildLightingPayload(profile)[0]);
    // The body is always 24 bytes; the length byte, taken from the payload's first byte, says how
    // many of them count.
    EXPECT_EQ(channel.frames[0].body.size(), 24u);
}

} // namespace
} // namespace tarvik
