/*
 * Runs the whole program headless with a VirtualMouse as its only HID transport, to check how it
 * reacts to the mouse and what it writes to it. Each test plugs interfaces and sets the mouse's
 * replies, then Run hands the dialog to a lambda. Inside the lambda, host.Advance moves the
 * simulated clock so the status poll, connection check, apply pass and deferred save timers fire.
 * The mouse records every frame it receives, and the tests count command bytes in that record to
 * prove what was, or was not, sent.
 */
#include "AppFixture.h"

#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/virtual/VirtualMouse.h"
#include "dialogs/CAttentionDlg.h"
#include "device/SensorDpiTable.h"
#include "settings/ProfileDefaults.h"
#include "settings/ProfileFile.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CDPIRadioButton.h"
#include "ui/controls/CDpiBar.h"
#include "ui/controls/CStaticText.h"

#include <QImage>

#include <algorithm>

namespace tarvik {
namespace {

// The tests treat each advance by this span as one status query. The silent-mouse test relies on
// that, needing exactly three such spans before the battery turns unknown.
constexpr int kStatusCycleMs = 21 * AppTimer::StatusPollPeriodMs;

// The program with a virtual mouse as its only HID device.
struct DeviceAppTest : test::AppFixture {
    std::unique_ptr<HeadlessPlatform> platform = PlatformAt(home);
    // Taken from platform, so this member must stay declared after it.
    HeadlessWindowHost& host = platform->Host();
    // Built on host, so it must stay declared after host.
    VirtualMouse mouse{host};

    // Done before any Run, so the program's first device search already finds the virtual mouse.
    DeviceAppTest() { platform->SetHidTransport(mouse); }

    std::vector<std::uint8_t> CommandsReceived() const
    {
        // Holds one byte per frame, read at Frame::kCommandAt, in the order the frames were sent.
        // ClearFrames empties the record.
        std::vector<std::uint8_t> codes;
        for (const ReceivedFrame& frame : mouse.Frames())
            codes.push_back(frame.bytes[Frame::kCommandAt]);
        return codes;
    }
    // Counts one command in the record. For example, after one apply pass that sent DPI colours,
    // CountOf(Command::kDpiColors) is 1.
    std::size_t CountOf(std::uint8_t code) const
    {
        const auto codes = CommandsReceived();
        return std::size_t(std::count(codes.begin(), codes.end(), code));
    }
};

TEST_F(DeviceAppTest, AHiddenWindowComesUpWhenTheMouseReportsALiveLink)
{
    // Plugged before Run, so the live link is there from the start.
    mouse.Plug(DeviceIdentity::Receiver);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.ProcessPending();
        const WindowState state = host.GetWindowState(dialog.Window());
        EXPECT_TRUE(dialog.Shown());
        EXPECT_TRUE(dialog.Linked());
        EXPECT_TRUE(state.visible);
        EXPECT_FALSE(state.minimised);
        EXPECT_TRUE(state.foreground);
        // The connection check runs only after this delay, so the notice is examined past it.
        host.Advance(AppTimer::ConnectionCheckDelayMs);
        EXPECT_EQ(dialog.ConnectionNotice(), nullptr); // linked through the receiver: nothing to say

        // The link drops: the next status query minimises the window it brought up.
        mouse.SetLinked(false);
        host.Advance(kStatusCycleMs);
        EXPECT_TRUE(host.GetWindowState(dialog.Window()).minimised);
        EXPECT_FALSE(dialog.Linked());
    });
}

TEST_F(DeviceAppTest, TheTrayTooltipNamesTheBatteryOnceTheMouseReportedIt)
{
    mouse.SetBattery(42);
    // This charge byte is what adds ", Charging" after the percentage in the tooltip.
    mouse.SetChargeByte(StatusReply::kChargingByte);
    Run(*platform, [&](CTarvikDlg&) {
        EXPECT_EQ(platform->Tray().Tooltip(), u"Tarvik");
        // Plugged inside Run, so the first tooltip is read while no device is present.
        mouse.Plug(DeviceIdentity::Receiver);
        host.Advance(kStatusCycleMs);
        EXPECT_EQ(platform->Tray().Tooltip(), u"Tarvik\nBattery: 42%, Charging");

        // Out of reach: the level it gave last is no longer known.
        mouse.SetLinked(false);
        host.Advance(kStatusCycleMs);
        EXPECT_EQ(platform->Tray().Tooltip(), u"Tarvik");
    });
}

// A mouse that stops answering (status replies without data): after three queries in a row the
// battery is not known, on the window and in the tray, until a reply with data comes again.
TEST_F(DeviceAppTest, ASilentMouseShowsAnUnknownBatteryUntilItAnswersAgain)
{
    mouse.SetBattery(42);
    Run(*platform, [&](CTarvikDlg& dialog) {
        mouse.Plug(DeviceIdentity::Receiver);
        host.Advance(kStatusCycleMs);
        ASSERT_TRUE(dialog.Linked());
        const auto* text = dialog.FindControlAs<CStaticText>(MainControl::BatteryPercent);
        const auto* gauge = dialog.FindControlAs<CBattery>(MainControl::BatteryGauge);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(gauge, nullptr);
        const std::u16string answering = u"Tarvik\nBattery: 42%";
        EXPECT_EQ(text->Caption(), u"42%");
        EXPECT_EQ(platform->Tray().Tooltip(), answering);

        mouse.SetSilent(true);
        // The first two replies without data keep the last known percentage on the window and in
        // the tray.
        for (int query = 1; query <= 2; ++query) {
            host.Advance(kStatusCycleMs);
            EXPECT_EQ(text->Caption(), u"42%") << "one query without data is not yet silence: " << query;
            EXPECT_EQ(platform->Tray().Tooltip(), answering);
        }
        // The third empty reply in a row turns the caption to "--", the gauge to 0 and the tooltip
        // to the not-answering text.
        host.Advance(kStatusCycleMs);
        EXPECT_EQ(text->Caption(), u"--");
        EXPECT_EQ(gauge->level, 0);
        EXPECT_EQ(platform->Tray().Tooltip(), u"Tarvik\n" + UiText(AppText::MouseNotAnswering));
        // An empty text would reduce the tooltip check above to "Tarvik\n", so it must not be
        // empty.
        EXPECT_FALSE(UiText(AppText::MouseNotAnswering).empty());

        mouse.SetSilent(false);
        host.Advance(kStatusCycleMs);
        EXPECT_EQ(text->Caption(), u"42%");
        EXPECT_EQ(gauge->level, 42);
        EXPECT_EQ(platform->Tray().Tooltip(), answering);
    });
}

TEST_F(DeviceAppTest, TheConnectionCheckNamesWhatIsMissing)
{
    struct Case {
        const char* name;
        std::function<void(VirtualMouse&)> setUp;
        // This is a TextId or AppText number, so text ids share one number space.
        int text; // 0: no notice
    } const cases[] = {
        {"nothing plugged", [](VirtualMouse&) {}, AppText::NoMouseFound},
        {"receiver without link",
         [](VirtualMouse& m) {
             // Unlinked before plugging, so the receiver is seen without a link from the start.
             m.SetLinked(false);
             m.Plug(DeviceIdentity::Receiver);
         },
         AppText::MouseNotLinked},
        {"mouse not accessible",
         [](VirtualMouse& m) {
             // Access is denied on the cable interface, which should yield the hidraw permission
             // text.
             m.SetAccessDenied(true);
             m.Plug(DeviceIdentity::Cable);
         },
         TextId::kHidrawPermissionDenied},
        {"cable", [](VirtualMouse& m) { m.Plug(DeviceIdentity::Cable); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets fresh settings stores, its own platform and its own mouse, so nothing
        // carries from one case to the next. The fixture's platform is not used here.
        ResetSettingsStores();
        auto own = PlatformAt(home);
        VirtualMouse device{own->Host()};
        own->SetHidTransport(device);
        c.setUp(device);
        Run(*own, [&](CTarvikDlg& dialog) {
            own->Host().Advance(AppTimer::ConnectionCheckDelayMs);
            const CAttentionDlg* notice = dialog.ConnectionNotice();
            if (c.text == 0) {
                EXPECT_EQ(notice, nullptr);
                return;
            }
            ASSERT_NE(notice, nullptr);
            // starts_with an empty text would be true for any message, so the text must be
            // non-empty.
            EXPECT_FALSE(UiText(c.text).empty());
            // The permission message goes on with what to do about it.
            EXPECT_TRUE(notice->Message().starts_with(UiText(c.text)));
        });
    }
}

TEST_F(DeviceAppTest, StartingUpWritesNothingToTheMouse)
{
    WriteStartMode(u"0");
    mouse.Plug(DeviceIdentity::Cable);
    Run(*platform, [&](CTarvikDlg&) {
        host.Advance(5000);
        // Over 5 s every recorded frame is a status query, since their count equals the total
        // frame count.
        EXPECT_EQ(CountOf(Command::kStatusQuery), mouse.Frames().size()) << "only status queries";
    });
}

TEST_F(DeviceAppTest, AnEditReachesTheMouse20msLaterAndTheDisk10sAfterThat)
{
    WriteStartMode(u"0");
    mouse.Plug(DeviceIdentity::Cable);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        // Cleared after startup, so only frames caused by the edit are counted.
        mouse.ClearFrames();
        ProfileSettings& profile = TheSettings().CurrentProfile();
        profile.DPILevelIndication[1] = Rgb(0x12, 0x34, 0x56);
        dialog.RequestApply({.dpiAndLighting = true});
        host.Advance(10);
        // Sent 10 ms after the first request, it restarts the delay. Exactly one pass follows,
        // ApplyPassDelayMs after this second request.
        dialog.RequestApply({.dpiAndLighting = true}); // a burst: one pass after the last
        host.Advance(AppTimer::ApplyPassDelayMs - 1);
        EXPECT_EQ(CountOf(Command::kDpiColors), 0u);
        host.Advance(1);
        ASSERT_EQ(CountOf(Command::kDpiColors), 1u);
        // The whole record since the clear is that single colours frame.
        EXPECT_EQ(CommandsReceived(), std::vector<std::uint8_t>{Command::kDpiColors});
        const auto colors = mouse.Setting(Command::kDpiColors);
        ASSERT_TRUE(colors.has_value());
        // Byte 3 of what the mouse stored carries the red value given to level 1.
        EXPECT_EQ((*colors)[3], 0x12);

        const auto slotFile = TheSettings().ProfilePath(TheSettings().CurrentProfileSlot());
        ProfileSettings onDisk;
        // Until 100 ms before the save is due, the file must still hold the old colour; 100 ms
        // after it is due, it holds the new one. The first read succeeding shows the slot file
        // already exists before the save.
        host.Advance(AppTimer::DeferredSaveDelayMs - 100);
        ASSERT_TRUE(ReadProfileFile(slotFile, onDisk));
        EXPECT_NE(onDisk.DPILevelIndication[1], Rgb(0x12, 0x34, 0x56));
        host.Advance(200);
        ASSERT_TRUE(ReadProfileFile(slotFile, onDisk));
        EXPECT_EQ(onDisk.DPILevelIndication[1], Rgb(0x12, 0x34, 0x56));
    });
}

TEST_F(DeviceAppTest, ChangesMadeOnTheMouseAreFollowedAndNotSentBack)
{
    WriteStartMode(u"0");
    mouse.Plug(DeviceIdentity::Cable);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        mouse.ClearFrames();
        ProfileSettings& profile = TheSettings().CurrentProfile();
        const std::u16string rateBefore = profile.PollingRateName;
        mouse.PressPollingButton();
        // The button press reaches the program as a posted message. It is waited for, up to 5 s,
        // then handled.
        ASSERT_TRUE(host.WaitForPosted(5000));
        host.ProcessPending();
        EXPECT_NE(profile.PollingRateName, rateBefore);
        mouse.PressDpiButton();
        ASSERT_TRUE(host.WaitForPosted(5000));
        host.ProcessPending();
        // The profile's current DPI value follows the level the dialog now works at.
        EXPECT_EQ(profile.CurrentDPILevelValue, dialog.WorkingDpiLevel());

        // An apply after both changes sends neither DPI levels nor polling rate, because values
        // read from the mouse are not written back to it.
        dialog.RequestApply({.dpiAndLighting = true});
        host.Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(CountOf(Command::kDpiLevels), 0u);
        EXPECT_EQ(CountOf(Command::kPollingRate), 0u);
    });
}

TEST_F(DeviceAppTest, UnpluggingTheCableLeavesTheReceiverInCharge)
{
    WriteStartMode(u"0");
    mouse.Plug(DeviceIdentity::Cable);
    mouse.Plug(DeviceIdentity::Receiver);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        mouse.Unplug(DeviceIdentity::Cable);
        host.ProcessPending();
        // Losing one of two interfaces must not quit the program, and only the receiver's feature
        // handle stays open.
        EXPECT_FALSE(host.QuitPosted());
        EXPECT_FALSE(dialog.Link().HasFeatureHandle(DeviceIdentity::Cable));
        EXPECT_TRUE(dialog.Link().HasFeatureHandle(DeviceIdentity::Receiver));
        mouse.ClearFrames();
        TheSettings().CurrentProfile().DPILevelIndication[0] = Rgb(1, 2, 3);
        dialog.RequestApply({.dpiAndLighting = true}); // joins the pass the re-enumeration asked for: no progress bar
        host.Advance(AppTimer::ApplyPassDelayMs);
        ASSERT_EQ(CountOf(Command::kDpiColors), 1u);
        // The colours frame went out through the receiver, the interface that remains.
        EXPECT_EQ(mouse.Frames().back().via, DeviceIdentity::Receiver);
    });
}

TEST_F(DeviceAppTest, UnpluggingTheLastInterfaceEndsTheProgram)
{
    WriteStartMode(u"0");
    mouse.Plug(DeviceIdentity::Cable);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        EXPECT_TRUE(host.GetWindowState(dialog.Window()).visible);
        mouse.Unplug(DeviceIdentity::Cable);
        host.ProcessPending();
        // With no interface left, a quit is posted and the dialog hides. After Run returns, the
        // tray icon is gone and the mouse has no open handles.
        EXPECT_TRUE(host.QuitPosted());
        EXPECT_FALSE(dialog.Shown());
        EXPECT_FALSE(host.GetWindowState(dialog.Window()).visible);
    });
    EXPECT_FALSE(platform->Tray().IsAdded());
    EXPECT_EQ(mouse.OpenHandles(), 0);
}

// The DPI level bars as the window draws them.
std::vector<QImage> DpiBarPictures(HeadlessWindowHost& host, const CTarvikDlg& dialog)
{
    // One snapshot of the window is taken, and each bar is cropped from it at its own rect.
    const QImage shot = host.Snapshot(dialog.Window());
    std::vector<QImage> bars;
    for (unsigned k = 0; k < unsigned(kDpiLevelCount); ++k) {
        const CControlBase* bar = dialog.FindControl(MainControl::FirstDpiBar + k);
        // A missing or hidden bar is recorded as a failure.
        EXPECT_TRUE(bar && bar->IsVisible());
        // A missing bar returns an empty vector, so a later comparison of bar counts fails instead
        // of reading a null control.
        if (!bar)
            return {};
        const Rect r = bar->GetRect();
        bars.push_back(shot.copy(r.left, r.top, r.Width(), r.Height()));
    }
    return bars;
}

TEST_F(DeviceAppTest, AnotherSensorShowsItsDpiDefaultsAtOnceOnItsOwnRange)
{
    // The mouse reports this one-byte id, and SensorCode() is then expected to hold the 16-bit
    // code below.
    constexpr std::uint8_t kOtherSensorId = 0x89;
    constexpr std::uint16_t kOtherSensor = 0x3389;
    ProfileSettings defaults;
    // The new sensor's defaults and DPI table are built independently, to compare the controls
    // with after the switch.
    ApplySensorDpiDefaults(defaults, kOtherSensor);
    SensorDpiTable otherTable;
    otherTable.Build(kOtherSensor);

    WriteStartMode(u"0");
    mouse.Plug(DeviceIdentity::Cable);
    std::vector<QImage> barsAfterChange;
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        ASSERT_NE(TheSettings().SensorCode(), kOtherSensor);
        // Levels, colours and enabled levels the user chose on the sensor the mouse had so far.
        ProfileSettings& profile = TheSettings().CurrentProfile();
        for (std::size_t k = 0; k < kDpiLevelCount; ++k) {
            // Non-default levels and colours are set, so the test can tell that the defaults
            // replaced them.
            profile.XYSetting[k] = std::uint16_t(40 + k);
            profile.DPILevelIndication[k] = Rgb(std::uint8_t(k), 1, 2);
        }
        // Inverting every bit makes each level's enabled flag differ from the default.
        profile.DPIOffOnFlagValue = std::uint8_t(~defaults.DPIOffOnFlagValue);
        // Shows the user's values in the controls before the sensor changes.
        dialog.RefreshControls();

        // The new id is picked up on the next status cycle.
        mouse.SetSensorId(kOtherSensorId);
        host.Advance(kStatusCycleMs);
        ASSERT_EQ(TheSettings().SensorCode(), kOtherSensor);
        for (unsigned k = 0; k < unsigned(kDpiLevelCount); ++k) {
            SCOPED_TRACE(k);
            const auto* label = dialog.FindControlAs<CDPIRadioButton>(MainControl::FirstDpiLabel + k);
            const auto* swatch = dialog.FindControlAs<CColorSelectButton>(MainControl::FirstDpiColor + k);
            const auto* enable = dialog.FindControlAs<CCheckButton>(MainControl::FirstDpiEnable + k);
            ASSERT_TRUE(label && swatch && enable);
            // The label shows the DPI that the new sensor's table gives for the default level
            // setting.
            EXPECT_EQ(label->value, otherTable.Value(defaults.XYSetting[k]));
            EXPECT_EQ(swatch->color, defaults.DPILevelIndication[k]);
            // Bit k of the flag value is level k's enabled state.
            EXPECT_EQ(enable->IsChecked(), ((defaults.DPIOffOnFlagValue >> k) & 1u) != 0);
        }
        // Kept to compare against the bars drawn by the second start.
        barsAfterChange = DpiBarPictures(host, dialog);
    });

    // A start from the files the change left draws the bars the same: their fill is measured on
    // the new sensor's range. (A registry of its own: the first program keeps its claim until the
    // fixture ends.)
    HeadlessInstanceRegistry laterRegistry;
    ResetSettingsStores();
    // The second start uses the same home, so it reads the files the first run left.
    auto again = std::make_unique<HeadlessPlatform>(laterRegistry, std::filesystem::path(TARVIK_RUNTIME_DIR), home);
    VirtualMouse sameMouse{again->Host()};
    again->SetHidTransport(sameMouse);
    // Set before plugging, so the mouse reports the new sensor from the first query.
    sameMouse.SetSensorId(kOtherSensorId);
    sameMouse.Plug(DeviceIdentity::Cable);
    Run(*again, [&](CTarvikDlg& dialog) {
        again->Host().Advance(100);
        ASSERT_EQ(TheSettings().SensorCode(), kOtherSensor);
        const std::vector<QImage> bars = DpiBarPictures(again->Host(), dialog);
        ASSERT_EQ(bars.size(), barsAfterChange.size());
        for (std::size_t k = 0; k < bars.size(); ++k)
            EXPECT_TRUE(bars[k] == barsAfterChange[k]) << "level " << k;
    });
}

} // namespace
} // namespace tarvik
