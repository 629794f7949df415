// What the mouse holds follows what the window shows: no edit is lost while a pass runs, what does
// not reach the mouse waits and is told, and a failed save is told.
#include "MainWindowFixture.h"

#include "device/SensorDpiTable.h"
#include "device/download/MacroEncoder.h"
#include "device/download/SettingsPayloads.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroStores.h"
#include "platform/Log.h"
#include "dialogs/CProgressBarDlg.h"

#include <fstream>

namespace tarvik {
namespace {

using namespace MainControl;

// Waiting this long lets status polling see a change in the link before the test checks Linked().
constexpr int kStatusCycleMs = 21 * AppTimer::StatusPollPeriodMs;

// MainWindowFixture with helpers for the UnsentChanges marker, the tray tooltip and choosing a
// polling rate.
struct DeliveryTest : test::MainWindowFixture {
    // A file whose presence records that edits have not reached the mouse; it must outlast the end
    // of a run.
    std::filesystem::path Marker() const { return DataFolder() / "UnsentChanges"; }
    bool TooltipSaysChangesWait() const
    {
        return platform->Tray().Tooltip().find(UiText(AppText::ChangesWaiting)) != std::u16string::npos;
    }
    // Opens the polling section first so that the rate buttons exist, then clicks the rate at this
    // index from FirstPollingRate.
    void ClickPollingRate(CTarvikDlg& dialog, unsigned rate)
    {
        OpenSection(dialog, PollingHeader);
        ClickControl(dialog, FirstPollingRate + rate);
    }
};

TEST_F(DeliveryTest, QuickClicksAllReachTheMouse)
{
    Play([&](CTarvikDlg& dialog) {
        // Five clicks 400 ms apart; each must give its own DPI frame, and the last frame must
        // carry the window's final mask.
        for (unsigned level = 1; level <= 5; ++level) {
            ClickControl(dialog, FirstDpiEnable + level);
            host->Advance(400);
        }
        const auto dpi = FramesOf(Command::kDpiLevels);
        ASSERT_EQ(dpi.size(), 5u) << "one frame per click";
        const std::uint8_t mask = TheSettings().CurrentProfile().DPIOffOnFlagValue;
        EXPECT_EQ(dpi.back().bytes[Frame::kPayloadAt + 1], mask) << "the mouse ends with what the window shows";
        EXPECT_EQ(dialog.PassProgress(), nullptr);
    });
}

// Fifty clicks in five seconds over several sections: afterwards the mouse holds exactly what the
// window shows.
TEST_F(DeliveryTest, ManyMixedClicksLeaveTheMouseHoldingTheWindowsSettings)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        // Eight controls mixing polling rates and DPI enables; click k uses controls[k % 8], so 50
        // clicks go round them six times and two more.
        const unsigned controls[] = {FirstPollingRate,     FirstDpiEnable + 1, FirstPollingRate + 2, FirstDpiEnable + 3,
                                     FirstPollingRate + 1, FirstDpiEnable + 4, FirstPollingRate + 3, FirstDpiEnable + 1};
        for (int click = 0; click < 50; ++click) {
            ClickControl(dialog, controls[std::size_t(click) % std::size(controls)]);
            host->Advance(100);
        }
        // A last second so that the final pass is over before the mouse is compared.
        host->Advance(1000);
        EXPECT_FALSE(dialog.ApplyPassRunning());
        EXPECT_FALSE(dialog.ChangesWaiting());
        const ProfileSettings& profile = TheSettings().CurrentProfile();
        EXPECT_EQ(mouse->Setting(Command::kPollingRate), std::vector<std::uint8_t>{BuildPollingPayload(profile)});
        const DpiPayload dpi = BuildDpiPayload(profile, TheSensorDpiTable().DeviceCodes());
        const auto held = mouse->Setting(Command::kDpiLevels);
        ASSERT_TRUE(held.has_value());
        // The held setting is compared over the length of the built payload only.
        EXPECT_TRUE(std::equal(dpi.begin(), dpi.end(), held->begin()));
    });
}

TEST_F(DeliveryTest, AnEditDuringALongPassIsTakenAndFollowsIt)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        ProfileSettings& profile = TheSettings().CurrentProfile();
        for (std::uint8_t b = 0; b < 8; ++b)
            profile.buttons[b].Value = {0x21, b, 0};
        profile.DPILevelIndication[0] = 0x010203;
        // The pass begins only after ApplyPassDelayMs, which the next Advance covers.
        dialog.RequestApply({.keyAssignments = true, .dpiAndLighting = true}); // nine frames
        host->Advance(AppTimer::ApplyPassDelayMs);
        const std::int64_t started = host->Now();
        EXPECT_TRUE(dialog.ApplyPassRunning());
        EXPECT_EQ(mouse->Frames().size(), 1u) << "the first frame leaves at once";

        host->Advance(200);
        // The profile takes the new rate at once, while the pass is still sending.
        ClickControl(dialog, FirstPollingRate); // 125 Hz, while the pass runs
        EXPECT_EQ(profile.PollingRateName, u"125HZ");
        EXPECT_EQ(dialog.PassProgress(), nullptr) << "no progress before half a second";
        // Brings the time to 10 ms past ApplyProgressDelayMs after the pass started: 200 plus this
        // step gives the delay plus 10.
        host->Advance(AppTimer::ApplyProgressDelayMs - 200 + 10);
        ASSERT_TRUE(dialog.ApplyPassRunning());
        EXPECT_NE(dialog.PassProgress(), nullptr) << "a pass still running after half a second shows its progress";

        host->Advance(1000);
        EXPECT_FALSE(dialog.ApplyPassRunning());
        EXPECT_EQ(dialog.PassProgress(), nullptr) << "the progress closes with the pass";
        EXPECT_EQ(FramesOf(Command::kKeyAssignment).size(), 8u);
        const auto polling = FramesOf(Command::kPollingRate);
        ASSERT_EQ(polling.size(), 1u) << "the edit made during the pass got a pass of its own";
        EXPECT_EQ(polling[0].bytes[Frame::kPayloadAt], 8);
        // Later than eight command pauses after the pass started, so it came after all eight key
        // assignment frames.
        EXPECT_GT(polling[0].timeMs, started + 8 * Pacing::kAfterCommandMs);
        // Every frame that went out was followed by the mouse's pause, and no more.
        const auto frames = mouse->Frames();
        // The gap before the last frame is left out, because that frame belongs to the separate
        // pass that the edit started.
        for (std::size_t i = 1; i + 1 < frames.size(); ++i)
            EXPECT_EQ(frames[i].timeMs - frames[i - 1].timeMs, Pacing::kAfterCommandMs) << i;
    });
}

// The cable is pulled in the middle of a pass while the receiver stays: what the cable did not
// take goes through the receiver, and the mouse ends up holding every button.
TEST_F(DeliveryTest, ACablePulledDuringAPassLeavesTheRestToTheReceiver)
{
    // The receiver is plugged beside the cable, so a route remains once the cable goes.
    mouse->Plug(DeviceIdentity::Receiver);
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        for (std::uint8_t b = 0; b < 8; ++b)
            profile.buttons[b].Value = {0x21, b, 0};
        int received = 0;
        // The third frame received unplugs the cable, so the later frames must go through the
        // receiver.
        mouse->SetFrameHook([&](const ReceivedFrame&) {
            if (++received == 3)
                mouse->Unplug(DeviceIdentity::Cable);
        });
        dialog.RequestApply({.keyAssignments = true});
        // The pass delay and twenty frame pauses, more than eight buttons need.
        host->Advance(AppTimer::ApplyPassDelayMs + 20 * Pacing::kAfterCommandMs);
        mouse->SetFrameHook({});
        EXPECT_FALSE(host->QuitPosted()) << "the receiver is still there";
        EXPECT_FALSE(dialog.ApplyPassRunning());
        EXPECT_FALSE(dialog.ChangesWaiting());
        const ButtonPayload buttons = BuildButtonPayload(profile);
        for (int d = 0; d < 8; ++d) {
            ASSERT_TRUE(mouse->Button(d).has_value()) << d;
            // Byte 1 of each button's three-byte record in the payload must match what the mouse
            // holds for that button.
            EXPECT_EQ(mouse->Button(d)->at(1), buttons[std::size_t(3 * d + 1)]) << d;
        }
        const auto frames = mouse->Frames();
        EXPECT_EQ(frames.back().via, DeviceIdentity::Receiver);
    });
}

TEST_F(DeliveryTest, AFailedWriteWaitsIsToldOnceAndGoesWithTheNextEdit)
{
    Play([&](CTarvikDlg& dialog) {
        // Only the next send fails, so the single polling frame is lost and nothing reaches the
        // mouse.
        mouse->FailSends(1);
        ClickPollingRate(dialog, 3);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        EXPECT_TRUE(mouse->Frames().empty());
        EXPECT_TRUE(dialog.ChangesWaiting());
        EXPECT_TRUE(TooltipSaysChangesWait());
        const CAttentionDlg* notice = dialog.OutageNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->Message().find(UiText(AppText::ChangesNotWritten)), 0u);

        // Failing again within the same outage tells nothing new.
        mouse->FailSends(1);
        SetGeneralNumber(TheSettings().CurrentProfile(), GeneralField::PowerDownTime, 3);
        dialog.RequestApply({.powerSaving = true});
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        EXPECT_EQ(FramesOf(Command::kPowerSaving).size(), 1u) << "only the first frame failed";
        EXPECT_EQ(dialog.OutageNotice(), notice);
        // Clears the record so the check below sees only frames of the next pass.
        mouse->ClearFrames();

        // The next edit carries the polling rate with it: exactly the missing frame, and its own.
        SetGeneralNumber(TheSettings().CurrentProfile(), GeneralField::MotionWakeup, 0);
        dialog.RequestApply({.motionWakeup = true});
        host->Advance(AppTimer::ApplyPassDelayMs + 2 * Pacing::kAfterCommandMs);
        std::vector<std::uint8_t> codes;
        for (const ReceivedFrame& frame : mouse->Frames())
            codes.push_back(frame.bytes[Frame::kCommandAt]);
        // The waiting polling frame goes first, then the new edit's frame, and nothing else.
        EXPECT_EQ(codes, (std::vector<std::uint8_t>{Command::kPollingRate, Command::kMotionWakeup}));
        EXPECT_EQ(mouse->Setting(Command::kPollingRate), std::vector<std::uint8_t>{1});
        EXPECT_FALSE(dialog.ChangesWaiting());
        EXPECT_FALSE(TooltipSaysChangesWait());
        EXPECT_EQ(dialog.OutageNotice(), nullptr) << "what it said is no longer true";
    });
}

TEST_F(DeliveryTest, WhatWaitsForAnUnlinkedMouseGoesWhenTheLinkComesBack)
{
    mouse->Plug(DeviceIdentity::Receiver);
    mouse->Unplug(DeviceIdentity::Cable);
    Play([&](CTarvikDlg& dialog) {
        // With only a receiver, an unlinked mouse means that frames stop at the receiver.
        mouse->SetLinked(false);
        // A full status cycle lets the dialog notice the lost link.
        host->Advance(kStatusCycleMs);
        ASSERT_FALSE(dialog.Linked());
        mouse->ClearFrames();
        ClickPollingRate(dialog, 0);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        EXPECT_TRUE(FramesOf(Command::kPollingRate).empty()) << "a receiver drops what its mouse cannot hear";
        ASSERT_TRUE(dialog.ChangesWaiting());
        ASSERT_NE(dialog.OutageNotice(), nullptr);
        EXPECT_NE(dialog.OutageNotice()->Message().find(UiText(AppText::MouseNotLinked)), std::u16string::npos);

        mouse->SetLinked(true);
        // One status cycle to see the link again, then a pass with a single frame.
        host->Advance(kStatusCycleMs + AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        EXPECT_EQ(FramesOf(Command::kPollingRate).size(), 1u);
        // The same payload value 8 that the first rate gave in
        // AnEditDuringALongPassIsTakenAndFollowsIt.
        EXPECT_EQ(mouse->Setting(Command::kPollingRate), std::vector<std::uint8_t>{8});
        EXPECT_FALSE(dialog.ChangesWaiting());
    });
}

// The link drops during a macro download: the receiver takes the rest of the frames and its mouse
// never hears them. Once the link is back, the mouse gets all of it again.
TEST_F(DeliveryTest, ALinkLostDuringAMacroDownloadSendsItAllAgainWhenItIsBack)
{
    mouse->Plug(DeviceIdentity::Receiver);
    mouse->Unplug(DeviceIdentity::Cable);
    Play([&](CTarvikDlg& dialog) {
        MacroItemLocation location;
        ASSERT_EQ(TheMacroLibrary().AddMacro(u"Long", location), AddResult::Added);
        MacroKey& macro = *TheMacroLibrary().ItemAt(location)->macro;
        // Forty actions whose second byte alternates between 0 and 0x80.
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(
                macro.InsertAction(macro.MacroActionNum(), MacroAction{{0x41, std::uint8_t(i % 2 ? 0x80 : 0), 0, 0}}));
        macro.MacroCommandActionNum = 40; // five chunks
        ButtonAssignment& button = TheSettings().CurrentProfile().buttons[4];
        // The button names the macro by index and holds its own copy, which EncodeMacro reads
        // below.
        button.Value = {0x90, 0, 0};
        button.MacroKeyIndex = macro.MacroKeyIndex;
        button.MacroKey.CopyFrom(&macro);
        int chunks = 0;
        // The link drops after the second macro data frame, so the later chunks reach only the
        // receiver.
        mouse->SetFrameHook([&](const ReceivedFrame& frame) {
            if (frame.bytes[Frame::kCommandAt] == Command::kMacroData && ++chunks == 2)
                mouse->SetLinked(false);
        });
        dialog.RequestApply({.keyAssignments = true});
        host->Advance(AppTimer::ApplyPassDelayMs + 10 * Pacing::kAfterCommandMs);
        EXPECT_FALSE(dialog.ChangesWaiting()) << "the receiver took every frame";
        // Only after a status cycle does the dialog learn of the drop and count the download as
        // waiting again.
        host->Advance(kStatusCycleMs);
        ASSERT_FALSE(dialog.Linked());
        EXPECT_TRUE(dialog.ChangesWaiting()) << "what the receiver took is not known to be in the mouse";

        mouse->SetFrameHook({});
        mouse->SetLinked(true);
        host->Advance(kStatusCycleMs + AppTimer::ApplyPassDelayMs + 30 * Pacing::kAfterCommandMs);
        EXPECT_FALSE(dialog.ChangesWaiting());
        // Slot 1 must hold three bytes for each of the forty actions, equal to the encoding after
        // its first four bytes.
        const std::vector<std::uint8_t> held = mouse->MacroSlot(1);
        const EncodedMacro encoded = EncodeMacro(button.MacroKey, 1);
        ASSERT_EQ(held.size(), std::size_t(3 * 40)) << "the whole macro is in the mouse";
        EXPECT_TRUE(std::equal(held.begin(), held.end(), encoded.begin() + 4));
    });
}

TEST_F(DeliveryTest, AnEndWithChangesWaitingMakesTheNextStartSendEverything)
{
    Play([&](CTarvikDlg& dialog) {
        // Every send fails for the rest of this first run.
        mouse->FailSends(1000);
        ClickPollingRate(dialog, 3);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        EXPECT_TRUE(dialog.ChangesWaiting());
        EXPECT_TRUE(std::filesystem::exists(Marker())) << "left at once: a crash must not lose it";
    });
    ASSERT_TRUE(std::filesystem::exists(Marker())) << "the run ended with the polling rate unsent";

    // The next start: the mouse cannot be taken to hold the saved profile.
    mouse.reset();
    // The first platform goes before the next one starts, and the stores and open dialogs are
    // cleared as in the fixture's constructor.
    platform.reset(); // the first copy of the program is gone
    ResetSettingsStores();
    ResetMacroStores();
    OpenDialogs().Clear();
    auto next = PlatformAt(home);
    HeadlessWindowHost& nextHost = next->Host();
    // A new mouse that holds nothing, so every setting it ends with was sent during this start.
    VirtualMouse fresh{nextHost};
    next->SetHidTransport(fresh);
    fresh.Plug(DeviceIdentity::Cable);
    Run(*next, [&](CTarvikDlg& dialog) {
        nextHost.Advance(AppTimer::ApplyPassDelayMs + 20 * Pacing::kAfterCommandMs);
        EXPECT_FALSE(dialog.ChangesWaiting());
        const ProfileSettings& profile = TheSettings().CurrentProfile();
        // The saved profile keeps the rate chosen in the first run, although it never reached the
        // old mouse.
        EXPECT_EQ(profile.PollingRateName, u"1000HZ");
        EXPECT_EQ(fresh.Setting(Command::kPollingRate), std::vector<std::uint8_t>{1});
        const ButtonPayload buttons = BuildButtonPayload(profile);
        for (int d = 0; d < 8; ++d) {
            ASSERT_TRUE(fresh.Button(d).has_value()) << "button " << d << " is sent although it did not change";
            EXPECT_EQ(fresh.Button(d)->at(0), buttons[std::size_t(3 * d)]);
        }
        EXPECT_TRUE(fresh.Setting(Command::kPowerSaving).has_value());
        EXPECT_TRUE(fresh.Setting(Command::kMotionWakeup).has_value());
        EXPECT_FALSE(std::filesystem::exists(Marker())) << "gone once everything reached the mouse";
    });
    EXPECT_FALSE(std::filesystem::exists(Marker()));
}

TEST_F(DeliveryTest, AFailedSaveIsToldOncePerCauseAndTriedAgain)
{
    // config is swapped for a plain file, so every write into it fails with 'Not a directory'.
    const auto config = DataFolder() / "config";
    const auto aside = DataFolder() / "config-aside";
    Play([&](CTarvikDlg& dialog) {
        // The configuration folder is replaced by a file while edits are pending.
        std::filesystem::rename(config, aside);
        {
            std::ofstream(config) << "not a folder";
        }
        ClickPollingRate(dialog, 1);
        // The pass delay, one frame, then the deferred save delay, so the save has been tried
        // once.
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs + AppTimer::DeferredSaveDelayMs);
        const CAttentionDlg* notice = dialog.SaveFailureNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->Message().find(UiText(AppText::SettingsNotSaved)), 0u);
        EXPECT_NE(notice->Message().find(u"config.ini: Not a directory"), std::u16string::npos)
            << "the first file that failed and the reason are named";
        EXPECT_TRUE(dialog.DeferredSavePending()) << "the save is tried again";

        // The same cause at the next change is not told again.
        ClickPollingRate(dialog, 2);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs + AppTimer::DeferredSaveDelayMs);
        // The same pointer: the notice already shown stays and no new one is made.
        EXPECT_EQ(dialog.SaveFailureNotice(), notice);

        // The folder comes back: the next change saves, with every edit in it.
        std::filesystem::remove(config);
        std::filesystem::rename(aside, config);
        // Two clicks once the folder is back; the saved file must hold the last one, 500HZ at
        // index 2.
        ClickPollingRate(dialog, 0);
        ClickPollingRate(dialog, 2);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs + AppTimer::DeferredSaveDelayMs);
        EXPECT_FALSE(dialog.DeferredSavePending());
        EXPECT_NE(ProfileFileText(0).find(u"PollingRateName=500HZ"), std::u16string::npos);

        // Another cause is told again: the profile's file has become a folder.
        const auto slotFile = config / "default0.psf";
        // The slot file turns into a folder, a different cause from the missing config folder.
        std::filesystem::remove(slotFile);
        std::filesystem::create_directory(slotFile);
        ClickPollingRate(dialog, 3);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs + AppTimer::DeferredSaveDelayMs);
        ASSERT_NE(dialog.SaveFailureNotice(), nullptr);
        EXPECT_NE(dialog.SaveFailureNotice()->Message().find(u"default0.psf: Is a directory"), std::u16string::npos);
        EXPECT_TRUE(dialog.DeferredSavePending());
    });
}

// The save still pending when the program ends fails: no window is left, the log says so.
TEST_F(DeliveryTest, ASaveThatFailsAtTheEndIsLogged)
{
    std::vector<std::string> lines;
    // Log lines are collected into lines, and the earlier output is put back after the run.
    const LogOutput before = SetLogOutput({[&lines](std::string_view line) { lines.emplace_back(line); }, false});
    const auto config = DataFolder() / "config";
    Play([&](CTarvikDlg& dialog) {
        ClickPollingRate(dialog, 1);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        ASSERT_TRUE(dialog.DeferredSavePending());
        // Moved only once the save is pending, so the save at the end is the one that fails.
        std::filesystem::rename(config, DataFolder() / "config-aside");
        {
            std::ofstream(config) << "not a folder";
        }
    });
    SetLogOutput(before);
    // The end message and the failed file with its reason must appear in one line.
    const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("could not be saved before the end") != std::string::npos &&
               line.find("config.ini: Not a directory") != std::string::npos;
    });
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace tarvik
