/*
 * Each test drives the main window through the fixture's headless host and a simulated mouse, then
 * checks the profile in memory, the controls, the frames the mouse received and the profile file
 * on disk. Time moves only when a test calls host->Advance, so every delay can be stepped through
 * exactly. An edit changes the profile at once, an apply pass sends only what differs from the
 * mouse after ApplyPassDelayMs, and the profile is written after DeferredSaveDelayMs. Fixture
 * state such as the start mode, the link or the battery is set before Play, and answers to modal
 * dialogs are queued with ExpectModal or ExpectAttention before the action that opens them.
 */
#include "MainWindowFixture.h"

#include "app/MainWindowState.h"
#include "buttons/ButtonConstants.h"
#include "device/DeviceStatus.h"
#include "platform/VirtualKeys.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/CStaticText.h"
#include "dialogs/CColorPaletteDlg.h"
#include "dialogs/ChooserMessages.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "macros/MacroLibrary.h"
#include "ui/popups/PopupResult.h"

#include <optional>
#include <vector>

namespace tarvik {
namespace {

using namespace MainControl;

// Adds nothing to the fixture: every helper used below (Play, ClickControl, FramesOf,
// ProfileFileText and the rest) comes from MainWindowFixture.
struct MainWindowEventsTest : test::MainWindowFixture {};

TEST_F(MainWindowEventsTest, APollingRateClickSendsOneFrameAndReachesTheProfileFileTenSecondsLater)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        // The time is taken before the click so that the frame's timestamp can show the pass
        // starts exactly ApplyPassDelayMs after it.
        const std::int64_t clicked = host->Now();
        ClickControl(dialog, FirstPollingRate + 3);
        EXPECT_EQ(TheSettings().CurrentProfile().PollingRateName, u"1000HZ");
        host->Advance(AppTimer::ApplyPassDelayMs);
        const auto polling = FramesOf(Command::kPollingRate);
        // Counting every frame, not only polling frames, shows that the pass compares with what
        // the mouse holds and sends nothing else.
        ASSERT_EQ(mouse->Frames().size(), 1u) << "only the polling frame differs from what the mouse holds";
        ASSERT_EQ(polling.size(), 1u);
        EXPECT_EQ(polling[0].bytes[Frame::kPayloadAt], 1) << "one millisecond between reports";
        EXPECT_EQ(polling[0].timeMs, clicked + AppTimer::ApplyPassDelayMs);

        // The clock now stands 100 ms short of the save delay after the pass; the next step moves
        // it 100 ms past it, so the save is bracketed within a 200 ms window.
        host->Advance(AppTimer::DeferredSaveDelayMs - 100);
        EXPECT_EQ(ProfileFileText(0).find(u"1000HZ"), std::u16string::npos) << "not saved before 10 s";
        host->Advance(200);
        // The profile file is text with key=value lines, so the search looks for the whole pair,
        // not the rate alone.
        EXPECT_NE(ProfileFileText(0).find(u"PollingRateName=1000HZ"), std::u16string::npos);
    });
}

TEST_F(MainWindowEventsTest, ABurstOfEditsLeadsToOneApplyPass)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        // With a delay d, the clicks land at 0, d-5 and 2d-10. A pass that the first click did not
        // restart would have run at d, before the third click.
        for (unsigned rate : {1u, 2u, 3u}) {
            ClickControl(dialog, FirstPollingRate + rate);
            host->Advance(AppTimer::ApplyPassDelayMs - 5);
        }
        // The clock stands at 3d-15 and the last click's pass is due at 3d-10, so nothing has gone
        // out yet.
        EXPECT_TRUE(mouse->Frames().empty());
        // Now at 3d-5, past the due time: one pass covers all three clicks.
        host->Advance(10);
        const auto polling = FramesOf(Command::kPollingRate);
        ASSERT_EQ(polling.size(), 1u);
        // The payload is the 1000 Hz value, the last click (rate 3), so the pass sends the final
        // state, not each step.
        EXPECT_EQ(polling[0].bytes[Frame::kPayloadAt], 1);
    });
}

TEST_F(MainWindowEventsTest, RequestsWaitWhileTheWindowMayNotShowAndNothingIsLost)
{
    WriteStartMode(u"2"); // neither shown nor linked until the mouse says so
    mouse->SetLinked(false);
    Play([&](CTarvikDlg& dialog) {
        ASSERT_FALSE(dialog.Shown());
        // The profile is changed directly, without a control, so the RequestApply below is the
        // only thing that can send it.
        TheSettings().CurrentProfile().PollingRateValue = {3, 0, 0};
        dialog.RequestApply({.dpiAndLighting = true});
        // A full second is far past the pass delay; the frame still does not go out and the
        // request is kept in PendingRequests instead of being dropped.
        host->Advance(1000);
        EXPECT_TRUE(FramesOf(Command::kPollingRate).empty());
        EXPECT_TRUE(dialog.PendingRequests().dpiAndLighting);

        // The link comes up and the tray asks for the window; the next request carries the
        // waiting one with it.
        mouse->SetLinked(true);
        platform->Tray().DoubleClick();
        host->ProcessPending();
        ASSERT_TRUE(dialog.Shown());
        // The pass still follows the start-up enumeration: it shows no progress.
        dialog.RequestApply({.powerSaving = true});
        host->Advance(AppTimer::ApplyPassDelayMs);
        // The new request names only power saving, yet the polling frame goes out and the waiting
        // flag clears: pending requests are merged into the next pass.
        EXPECT_EQ(FramesOf(Command::kPollingRate).size(), 1u);
        EXPECT_FALSE(dialog.PendingRequests().dpiAndLighting);
    });
}

TEST_F(MainWindowEventsTest, APassThatSendsNothingShowsNoProgress)
{
    Play([&](CTarvikDlg& dialog) {
        // Every group is requested with a profile that already matches the mouse.
        dialog.RequestApply({.keyAssignments = true, .dpiAndLighting = true, .powerSaving = true});
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_TRUE(mouse->Frames().empty());
        // No progress dialog has to be answered when the pass sends nothing.
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
        // A pass with nothing to send still leaves the deferred save scheduled.
        EXPECT_TRUE(dialog.DeferredSavePending());
    });
}

TEST_F(MainWindowEventsTest, TheLastEnabledDpiLevelCannotBeDisabled)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        profile.DPIOffOnFlagValue = 0x05; // levels 1 and 3
        profile.CurrentDPILevelValue = 1;
        dialog.RefreshControls();
        // Clearing level 3's bit leaves only 0x01.
        ClickControl(dialog, FirstDpiEnable + 2);
        EXPECT_EQ(profile.DPIOffOnFlagValue, 0x01);
        EXPECT_EQ(dialog.WorkingDpiLevel(), 0) << "the level below becomes current";
        // This click would leave no level enabled, so it is refused.
        ClickControl(dialog, FirstDpiEnable);
        EXPECT_EQ(profile.DPIOffOnFlagValue, 0x01);
        const auto* check = dynamic_cast<const CCheckButton*>(dialog.FindControl(FirstDpiEnable));
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->IsChecked()) << "its check goes back on";
        host->Advance(AppTimer::ApplyPassDelayMs);
        // The refused click adds nothing: the single frame comes from the accepted change.
        EXPECT_EQ(FramesOf(Command::kDpiLevels).size(), 1u);
    });
}

TEST_F(MainWindowEventsTest, AColorSlotTogglesAfterItsDelayAndKeepsTheModesMinimum)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        SetLighting1Mode(profile, u"Mode 6", {6, 0, 0});
        // The first three slots of mode 6 are selected.
        profile.Lighting1ColorSelected[6] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        dialog.RefreshControls();

        ClickControl(dialog, FirstColorSlot);
        // One millisecond short of the slot delay the click has not acted yet.
        host->Advance(AppTimer::ColorSlotDelayMs - 1);
        EXPECT_EQ(profile.Lighting1ColorSelected[6][0], 1) << "a click waits for a possible double click";
        host->Advance(1 + AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(profile.Lighting1ColorSelected[6][0], 0);
        EXPECT_EQ(FramesOf(Command::kLighting).size(), 1u);

        // Two left: a third unselect is refused with its text and the slot stays selected.
        ExpectAttention(AppText::TwoColorSlotsNeeded);
        ClickControl(dialog, FirstColorSlot + 1);
        // Unselecting slot 1 would leave only one slot of the three selected (slot 0 is already
        // off).
        host->Advance(AppTimer::ColorSlotDelayMs + AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(profile.Lighting1ColorSelected[6][1], 1);
        const auto* slot = dynamic_cast<const CColorSelectCheckButton*>(dialog.FindControl(FirstColorSlot + 1));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->selected, 1);
    });
}

TEST_F(MainWindowEventsTest, DraggingTheDebounceSliderSendsOnlyWhenReleased)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, DebounceHeader);
        host->Snapshot(dialog.Window());
        const auto* slider = dynamic_cast<const CSliderControl*>(dialog.FindControl(Debounce));
        ASSERT_NE(slider, nullptr);
        // The drag starts at the centre of the thumb so the press grabs it rather than clicking
        // the track.
        const Rect thumb = slider->ThumbRect();
        const Point start{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        host->MouseMove(dialog.Window(), start);
        host->MouseDown(dialog.Window(), start);
        // Ticks holds x positions, so moving the pointer to entry 7 with the button held should
        // land on index 7.
        const int target = slider->Ticks()[7];
        host->MouseMove(dialog.Window(), {target, start.y}, MouseFlags::LeftButton);
        host->Advance(100);
        EXPECT_EQ(slider->CurrentIndex(), 7);
        const auto* label = dynamic_cast<const CStaticText*>(dialog.FindControl(DebounceValue));
        ASSERT_NE(label, nullptr);
        // The value label follows the drag live while the profile frame waits for the release.
        EXPECT_EQ(label->Caption(), u"14ms");
        EXPECT_TRUE(mouse->Frames().empty()) << "nothing goes out while dragging";

        // Released far below the slider, outside it: what it changed still goes out.
        host->MouseMove(dialog.Window(), {target, start.y + 400}, MouseFlags::LeftButton);
        host->MouseUp(dialog.Window(), {target, start.y + 400});
        host->Advance(AppTimer::ApplyPassDelayMs);
        // The release outside the slider still commits the dragged value to the profile.
        EXPECT_EQ(GeneralNumber(TheSettings().CurrentProfile(), GeneralField::KeyDebounce), 14);
        EXPECT_EQ(FramesOf(Command::kDebounce).size(), 1u);
    });
}

TEST_F(MainWindowEventsTest, AssigningAwayTheOnlyLeftClickIsRevertedWithAWarning)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        // Only the function is meaningful here; the caption is looked up by its text id.
        const PopupResult right{UiText(21), {FunctionType::kMouseButton, MouseButtonBit::kRight, 0}};
        // Button 1 holds the only left click by default.
        ExpectAttention(AppText::LeftClickNeeded);
        // The menu's result message is sent directly, as the menu would post it, without opening a
        // menu.
        host->Send(dialog.Window(), MainMessage::FunctionChosen, FirstFunctionBox, ResultParam(right));
        // The original left-click assignment is put back.
        EXPECT_EQ(profile.buttons[0].Value, (KeyAssignment{0x10, 0x01, 0x00}));
        EXPECT_EQ(dialog.FindControl(FirstFunctionBox)->GetText(), UiText(AppText::LeftClick));
        // The warning is shown after its own delay, so the clock passes both it and the apply
        // delay before the script is checked as played.
        host->Advance(AppTimer::LeftClickWarningDelayMs + AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
        EXPECT_TRUE(FramesOf(Command::kKeyAssignment).empty()) << "no download";

        // With another left click the assignment stands and goes to the mouse.
        const PopupResult left{UiText(20), {FunctionType::kMouseButton, MouseButtonBit::kLeft, 0x05}};
        // Giving button 2 a left click first means button 1 no longer holds the only one.
        host->Send(dialog.Window(), MainMessage::FunctionChosen, FirstFunctionBox + 1, ResultParam(left));
        host->Send(dialog.Window(), MainMessage::FunctionChosen, FirstFunctionBox, ResultParam(right));
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(profile.buttons[0].Value, (KeyAssignment{0x10, 0x02, 0x00}));
        EXPECT_EQ(dialog.FindControl(FirstFunctionBox)->GetText(), UiText(21));
        EXPECT_FALSE(FramesOf(Command::kKeyAssignment).empty());
    });
}

TEST_F(MainWindowEventsTest, AFunctionMenuChoiceOnTheSpareBoxChangesOnlyItsCaption)
{
    Play([&](CTarvikDlg& dialog) {
        const ProfileSettings before = TheSettings().CurrentProfile();
        const PopupResult lock{u"DPI Lock-800", {0x50, 0x07, 0x00}};
        // The spare box takes the DPI lock choice through its own message.
        host->Send(dialog.Window(), MainMessage::DpiLockChosen, SpareFunctionBox, ResultParam(lock));
        // The profile compares equal to the copy taken before, so only the box's caption changed.
        EXPECT_TRUE(TheSettings().CurrentProfile() == before);
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_TRUE(mouse->Frames().empty());
    });
}

TEST_F(MainWindowEventsTest, TheBatteryShowsItsPercentAndClimbsInQuartersWhileCharging)
{
    mouse->SetBattery(64);
    Play([&](CTarvikDlg& dialog) {
        // The same wait of 21 poll periods follows each change of the simulated battery before
        // checking.
        host->Advance(21 * AppTimer::StatusPollPeriodMs);
        const auto* text = dynamic_cast<const CStaticText*>(dialog.FindControl(BatteryPercent));
        const auto* gauge = dynamic_cast<const CBattery*>(dialog.FindControl(BatteryGauge));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(text->Caption(), u"64%");
        EXPECT_EQ(gauge->level, 64);
        EXPECT_EQ(gauge->mode, BatteryMode::Level);

        // An idle tick repaints nothing.
        host->TakeInvalidated(dialog.Window());
        host->Advance(AppTimer::StatusPollPeriodMs);
        EXPECT_TRUE(host->TakeInvalidated(dialog.Window()).empty());

        mouse->SetChargeByte(1);
        host->Advance(21 * AppTimer::StatusPollPeriodMs);
        EXPECT_FALSE(text->IsVisible()) << "no percentage while charging";
        std::vector<int> steps;
        for (int i = 0; i < 5; ++i) {
            host->Advance(AppTimer::StatusPollPeriodMs);
            // One sample per poll tick shows the charging animation's steps.
            steps.push_back(gauge->chargeLevel);
        }
        EXPECT_EQ(gauge->mode, BatteryMode::Charging);
        for (std::size_t i = 1; i < steps.size(); ++i)
            EXPECT_EQ(steps[i], steps[i - 1] == 100 ? 25 : steps[i - 1] + 25);

        mouse->SetChargeByte(2);
        host->Advance(21 * AppTimer::StatusPollPeriodMs);
        // A full battery brings the percentage text back, showing 100%.
        EXPECT_EQ(text->Caption(), u"100%");
        EXPECT_EQ(gauge->mode, BatteryMode::Full);
    });
}

TEST_F(MainWindowEventsTest, ASingleTrayClickActsAsTheDoubleClick)
{
    WriteStartMode(u"1");
    Play([&](CTarvikDlg& dialog) {
        host->ProcessPending();
        // Hiding first means only the click can make the window visible again.
        host->Hide(dialog.Window());
        platform->Tray().Click();
        host->ProcessPending();
        EXPECT_TRUE(host->GetWindowState(dialog.Window()).visible) << "the status query found a live link";
    });
}

TEST_F(MainWindowEventsTest, TheTrayMenusFirstRowShowsTheHiddenWindowWhileADismissedMenuLeavesItHidden)
{
    WriteStartMode(u"1");
    Play([&](CTarvikDlg& dialog) {
        host->ProcessPending();
        const struct {
            const char* name;
            std::optional<int> answer;
            bool visible;
        } cases[] = {
            {"dismissed", std::nullopt, false},
            {"first row", TrayCommand::Show, true},
        };
        for (const auto& c : cases) {
            host->Hide(dialog.Window());
            // The answer is queued before the right click so the menu returns it; with no answer
            // queued the menu is dismissed.
            if (c.answer)
                platform->Tray().AnswerMenu(*c.answer);
            platform->Tray().RightClick();
            host->ProcessPending();
            EXPECT_EQ(host->GetWindowState(dialog.Window()).visible, c.visible) << c.name;
        }
        ASSERT_TRUE(platform->Tray().LastMenu().has_value());
        std::vector<int> commands;
        for (const MenuItem& row : *platform->Tray().LastMenu())
            commands.push_back(row.command);
        // The menu has three rows, with command 0 between Show and Exit.
        EXPECT_EQ(commands, (std::vector<int>{TrayCommand::Show, 0, TrayCommand::Exit}));
        EXPECT_EQ(platform->Tray().LastMenu()->back().text, UiText(AppText::TrayExit));
    });
}

TEST_F(MainWindowEventsTest, WithoutANotificationAreaTheWindowIsMinimisedInsteadOfHidden)
{
    platform->Tray().SetAvailable(false);
    Play([&](CTarvikDlg& dialog) {
        // The Hide button has nowhere to hide to, so the window is minimised.
        ClickControl(dialog, Hide);
        const WindowState state = host->GetWindowState(dialog.Window());
        EXPECT_TRUE(state.minimised);
    });
}

TEST_F(MainWindowEventsTest, TheSupportWordTypedTwiceShowsTheContact)
{
    Play([&](CTarvikDlg& dialog) {
        // The script checks that the notice opened is an attention dialog carrying the support
        // contact.
        host->ExpectModal([this](WindowId window) {
            const auto* notice = dynamic_cast<const CAttentionDlg*>(host->HandlerOf(window));
            ASSERT_NE(notice, nullptr);
            EXPECT_NE(notice->Message().find(kSupportContact), std::u16string::npos);
            host->EndModal(window, DialogResult::Ok);
        });
        const std::u16string word = kSupportWord;
        for (int round = 0; round < 2; ++round)
            for (const char16_t letter : word)
                EXPECT_FALSE(host->KeyDown(dialog.Window(), int(letter)));
        // The contact notice has been shown after the second round.
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Return)) << "Enter is consumed";
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Escape));
    });
}

TEST_F(MainWindowEventsTest, TheLaunchButtonsStartTheDesktopsMouseSettings)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PointerHeader);
        ClickControl(dialog, MouseSettings);
        EXPECT_EQ(platform->GetShell().MouseSettingsOpened(), 1);
        // A desktop without a settings program of its own: the click says so instead of nothing.
        platform->GetShell().SetMouseSettingsProgram(false);
        ExpectAttention(AppText::NoMouseSettingsProgram);
        ClickControl(dialog, MouseSettings);
        // The counter also rises on the attempt that finds no program, so it counts launch
        // attempts; the notice is checked through its played script.
        EXPECT_EQ(platform->GetShell().MouseSettingsOpened(), 2);
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
    });
}

TEST_F(MainWindowEventsTest, AnEditPendingAtExitReachesTheMouseAndTheDisk)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        ClickControl(dialog, FirstPollingRate);
        // The click on the first rate selects 125 Hz.
        ClickControl(dialog, Close); // before the 20 ms are over
    });
    // Checked after Play returns: closing the window flushed both the pending pass and the
    // deferred save.
    const auto polling = FramesOf(Command::kPollingRate);
    ASSERT_EQ(polling.size(), 1u);
    EXPECT_EQ(polling[0].bytes[Frame::kPayloadAt], 8) << "125 Hz: eight milliseconds between reports";
    EXPECT_NE(ProfileFileText(0).find(u"PollingRateName=125HZ"), std::u16string::npos);
}

TEST_F(MainWindowEventsTest, FactoryResetWithoutAWayToTheMouseSaysSoAndKeepsTheProfile)
{
    // With the cable identity unplugged there is no way to reach the mouse.
    mouse->Unplug(DeviceIdentity::Cable);
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        profile.PollingRateValue = {2, 0, 0};
        // The first modal the reset opens is answered Ok; the NoMouseFound notice is expected
        // after it.
        host->ExpectModal([this](WindowId window) { host->EndModal(window, DialogResult::Ok); });
        ExpectAttention(AppText::NoMouseFound);
        ClickControl(dialog, FactoryReset);
        // The profile edit made before the reset is kept.
        EXPECT_EQ(profile.PollingRateValue[0], 2);
        EXPECT_EQ(mouse->FactoryResets(), 0);
    });
}

TEST_F(MainWindowEventsTest, FactoryResetRestoresTheDefaultsButKeepsTheName)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        SetProfileName(profile, u"Mine");
        profile.PollingRateValue = {0, 0, 0};
        // The reset's first modal is answered Ok so the reset goes ahead, and a progress dialog is
        // expected during it.
        host->ExpectModal([this](WindowId window) { host->EndModal(window, DialogResult::Ok); });
        ExpectProgressBar();
        ClickControl(dialog, FactoryReset);
        EXPECT_EQ(mouse->FactoryResets(), 1);
        EXPECT_EQ(ProfileName(profile), u"Mine");
        EXPECT_EQ(profile.PollingRateValue[0], 2) << "the default rate is back";
        EXPECT_NE(ProfileFileText(0).find(u"Mine"), std::u16string::npos);
        // Clearing the recorded frames lets the check below see only what a full pass would now
        // send.
        mouse->ClearFrames();
        dialog.RequestApply({.keyAssignments = true, .dpiAndLighting = true, .powerSaving = true});
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_TRUE(mouse->Frames().empty()) << "the caches hold what the mouse now has";
    });
}

TEST_F(MainWindowEventsTest, UnpluggingTheMouseInTheMiddleOfAPassEndsTheProgramWithTheEditsSaved)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        profile.PollingRateValue = {0, 0, 0};
        profile.DPIOffOnFlagValue = 0x03;
        profile.Lighting1ModeValue = {4, 0, 0};
        bool unplugged = false;
        // The hook fires on each frame the mouse receives; the flag makes it unplug only on the
        // first, part way through the pass.
        mouse->SetFrameHook([&](const ReceivedFrame&) {
            if (!unplugged) {
                unplugged = true;
                mouse->Unplug(DeviceIdentity::Cable);
            }
        });
        dialog.RequestApply({.dpiAndLighting = true});
        host->Advance(AppTimer::ApplyPassDelayMs);
        host->ProcessPending();
        EXPECT_TRUE(unplugged);
        EXPECT_TRUE(host->QuitPosted()) << "without its mouse the program ends";
    });
    // The stores are reset and the configuration reloaded from the data folder, so the check reads
    // what reached the disk rather than what is still in memory.
    ResetSettingsStores();
    ASSERT_TRUE(TheSettings().LoadConfiguration(DataFolder()));
    EXPECT_EQ(TheSettings().CurrentProfile().PollingRateValue[0], 0) << "the edits were saved on the way out";
}

TEST_F(MainWindowEventsTest, ADoubleClickOnAColorSlotEditsItsColorAndKeepsTheSelection)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        SetLighting1Mode(profile, u"Mode 2", {2, 0, 0});
        profile.Lighting1ColorSelected[2] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        dialog.RefreshControls();
        host->Snapshot(dialog.Window());
        const Rect r = dialog.FindControl(FirstColorSlot)->GetRect();
        const Point middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        bool paletteOpened = false;
        host->ExpectModal([&](WindowId window) {
            paletteOpened = dynamic_cast<const CColorPaletteDlg*>(host->HandlerOf(window)) != nullptr;
            host->EndModal(window, DialogResult::Cancel);
        });
        // A double click as the desktop delivers it: a click, then the second press as a double
        // click; its release goes to the colour dialog that the double click opened.
        host->Click(dialog.Window(), middle);
        // The double click is delivered to the dialog's handler directly, after the single click.
        dialog.OnLButtonDblClk(MouseFlags::LeftButton, middle);
        // Past the slot delay, a toggle still waiting from the first click would have acted by
        // now.
        host->Advance(AppTimer::ColorSlotDelayMs + AppTimer::ApplyPassDelayMs);
        EXPECT_TRUE(paletteOpened);
        EXPECT_EQ(profile.Lighting1ColorSelected[2][0], 1) << "the double click's first click toggles nothing";
        // Opening the colour editor and cancelling it sends nothing to the mouse.
        EXPECT_TRUE(mouse->Frames().empty());
    });
}

TEST_F(MainWindowEventsTest, ChooserResultsBecomeTheRememberedButtonsFunction)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        // The rapid-fire chooser is opened for button 3 and reports its choice.
        host->ExpectModal([&](WindowId window) {
            const PopupResult fire{UiText(26), {0x30, 0x0A, 0x02}};
            // The chooser's result is posted to the main window while the chooser is still open,
            // then the chooser is closed.
            host->Send(dialog.Window(), ChooserMessage::RapidFireChosen, 0, ResultParam(fire));
            host->EndModal(window, DialogResult::Ok);
        });
        // The message names the function box the chooser's result belongs to, here button 3's.
        host->Send(dialog.Window(), ChooserMessage::RememberForRapidFire, FirstFunctionBox + 2, 0);
        host->ProcessPending();
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(profile.buttons[2].Value, (KeyAssignment{0x30, 0x0A, 0x02}));
        EXPECT_EQ(dialog.FindControl(FirstFunctionBox + 2)->GetText(), UiText(26));
        EXPECT_EQ(FramesOf(Command::kKeyAssignment).size(), 1u);

        // Quick launch keeps the program's path with the button and goes to the mouse too.
        host->ExpectModal([&](WindowId window) {
            const PopupResult launch{u"tool", {0x0F, 0x00, 0x00}};
            const std::u16string path = u"/usr/bin/tool";
            // The program's path goes in the message's first parameter, the function in its
            // second.
            host->Send(dialog.Window(), ChooserMessage::QuickLaunchChosen, PathParam(path), ResultParam(launch));
            host->EndModal(window, DialogResult::Ok);
        });
        host->Send(dialog.Window(), ChooserMessage::RememberForQuickLaunch, FirstFunctionBox + 3, 0);
        host->ProcessPending();
        // The pass of the rapid fire ends with the mouse's pause after its frame; this one follows.
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        EXPECT_EQ(profile.buttons[3].Value, (KeyAssignment{0x0F, 0x00, 0x00}));
        // The launched program's path is stored in the button's macro key name.
        EXPECT_EQ(profile.buttons[3].MacroKey.name, u"/usr/bin/tool");
        EXPECT_EQ(FramesOf(Command::kKeyAssignment).size(), 2u);
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
    });
}

TEST_F(MainWindowEventsTest, AMacroChosenForAButtonBecomesItsFunctionAndGoesToTheMouse)
{
    Play([&](CTarvikDlg& dialog) {
        MacroItemLocation location;
        // A new macro with one action is added to the library, ready to be chosen.
        ASSERT_EQ(TheMacroLibrary().AddMacro(u"Greet", location), AddResult::Added);
        MacroKey& macro = *TheMacroLibrary().ItemAt(location)->macro;
        ASSERT_TRUE(macro.InsertAction(0, MacroAction{{0x41, 0, 0, 0}}));
        host->ExpectModal([&](WindowId window) {
            // The chooser's selection is shared state: the script writes it before telling the
            // main window a macro was chosen.
            SelectedMacroLocation() = location; // the user picks it in the chooser
            host->Send(dialog.Window(), MacroMessage::MacroChosen, 0, 0);
            host->EndModal(window, DialogResult::Ok);
        });
        // The macro chooser is opened for button 5 (index 4).
        host->Send(dialog.Window(), PopupMessage::RememberForMacro, FirstFunctionBox + 4, 0);
        host->ProcessPending();
        host->Advance(AppTimer::ApplyPassDelayMs);
        const ButtonAssignment& button = TheSettings().CurrentProfile().buttons[4];
        EXPECT_EQ(button.Value.type, FunctionType::kMacro);
        // The button receives the macro's single action as well as the macro function type.
        EXPECT_EQ(button.MacroKey.MacroActionNum(), 1u);
        EXPECT_EQ(dialog.FindControl(FirstFunctionBox + 4)->GetText(), button.Name);
        // The button's name, which is also its box caption, contains the macro's name.
        EXPECT_NE(button.Name.find(u"Greet"), std::u16string::npos);
        EXPECT_FALSE(FramesOf(Command::kKeyAssignment).empty());
    });
}

} // namespace
} // namespace tarvik
