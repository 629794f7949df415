// The running program answering a later start's command line requests.
#include "AppFixture.h"

#include "app/COSDDialog.h"
#include "device/SensorDpiTable.h"
#include "device/virtual/VirtualMouse.h"
#include "dialogs/CAttentionDlg.h"
#include "textfile/TextCodec.h"
#include "settings/ProfileSettings.h"

#include <functional>

namespace tarvik {
namespace {

// Virtual time for posted work and the window's own reactions to run.
constexpr int kMomentMs = 100;

// Members are built in declaration order, so platform exists before host is bound to it and before
// the mouse is built on that host.
struct RemoteControlTest : test::AppFixture {
    std::unique_ptr<HeadlessPlatform> platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    VirtualMouse mouse{host};

    // The mouse is installed as the HID transport before any test calls Run.
    RemoteControlTest() { platform->SetHidTransport(mouse); }

    // What a later copy gets for a request line, as that copy would see it.
    std::optional<std::string> Request(const std::string& line)
    {
        // Sends from a second platform with its own home, as a later start would. It yields
        // nullopt when the line is refused or when nothing is listening.
        return PlatformAt(temp.Path() / "later-home")->GetSingleInstance().SendRequest(line);
    }
};

TEST_F(RemoteControlTest, StatusTellsWhatTheMouseLastReported)
{
    // Battery, charge state and sensor are set before plugging in; the expected status names this
    // sensor as 0x3389.
    mouse.SetBattery(42);
    mouse.SetChargeByte(StatusReply::kChargingByte);
    mouse.SetSensorId(0x89);
    mouse.Plug(DeviceIdentity::Cable);
    Run(*platform, [&](CTarvikDlg& dialog) {
        // The quotes in the name must come back escaped in the JSON.
        SetProfileName(*TheSettings().Profiles().Profile(0), u"Mein \"Profil\"");
        // The DPI level, its resolution and the polling rate as the on-screen display names them
        // ("DPI-3", "1600", "500Hz").
        const auto dpiPart = [&] {
            // Worked example: "DPI-3" loses its first four characters to give 3, and "500Hz" loses
            // its last two to give 500.
            const OsdTexts osd = OsdTextsFor(TheSettings().CurrentProfile(), dialog.WorkingDpiLevel(), TheSensorDpiTable());
            const std::u16string hz = osd.polling.substr(0, osd.polling.size() - 2);
            return "\"dpiLevel\":" + Utf16ToUtf8(osd.level.substr(4)) + ",\"dpi\":" + Utf16ToUtf8(osd.dpi) +
                   ",\"pollingRateHz\":" + Utf16ToUtf8(hz) + "}";
        };
        const std::string before = dpiPart();
        // Every reply begins with the exit status and a newline; the JSON follows on one line.
        EXPECT_EQ(Request("status json"),
                  "0\n{\"connections\":[\"cable\"],\"linked\":true,\"battery\":42,\"charge\":\"charging\","
                  "\"sensor\":\"0x3389\",\"profile\":1,\"profileName\":\"Mein \\\"Profil\\\"\","
                      + before + "\n");
        const std::optional<std::string> text = Request("status");
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->starts_with("0\nconnection: cable\nlinked: yes\nbattery: 42%\ncharge: charging\n")) << *text;

        // The mouse's own buttons change the level and the polling rate: the status follows.
        mouse.PressDpiButton();
        ASSERT_TRUE(host.WaitForPosted(5000));
        host.ProcessPending();
        mouse.PressPollingButton();
        ASSERT_TRUE(host.WaitForPosted(5000));
        host.ProcessPending();
        const std::string after = dpiPart();
        EXPECT_NE(after, before);
        const std::optional<std::string> json = Request("status json");
        ASSERT_TRUE(json);
        EXPECT_TRUE(json->ends_with(after + "\n")) << *json;
    });
}

TEST_F(RemoteControlTest, WithoutAMouseTheBatteryIsNotKnown)
{
    // No mouse is plugged in, so there are no connections, the link is false, and battery and
    // charge are null.
    Run(*platform, [&](CTarvikDlg&) {
        const std::optional<std::string> json = Request("status json");
        ASSERT_TRUE(json);
        EXPECT_TRUE(json->starts_with("0\n{\"connections\":[],\"linked\":false,\"battery\":null,\"charge\":null,"))
            << *json;
    });
}

TEST_F(RemoteControlTest, ProfileSwitchesToThePositionInTheVisibleList)
{
    Run(*platform, [&](CTarvikDlg&) {
        // The list shows slots 0, 2 and 4.
        Configuration& config = TheSettings().Config();
        // Visible positions 1 and 2 now show slots 2 and 4, and position 0 keeps slot 0.
        config.SetProfileShowList(1, 2);
        config.SetProfileShowList(2, 4);

        // The request counts from 1, so "profile 3" is position 2, which is slot 4.
        EXPECT_EQ(Request("profile 3"), "0\n");
        EXPECT_EQ(TheSettings().CurrentProfileSlot(), 4);
        EXPECT_EQ(config.Decimal(ConfigKey::CurrentProfile), 4);
        EXPECT_EQ(Request("profile 2"), "0\n");
        EXPECT_EQ(TheSettings().CurrentProfileSlot(), 2);

        // An out-of-range position gets exit status 1 and a message, and the current slot stays
        // unchanged.
        EXPECT_EQ(Request("profile 4"), "1\ntarvik: there is no profile 4 (the profile list has 3)\n");
        EXPECT_EQ(TheSettings().CurrentProfileSlot(), 2);
    });
}

// The language was chosen for the next start: the running copy keeps its own and says so, in it.
TEST_F(RemoteControlTest, AChangedLanguageIsAnnouncedForTheNextStart)
{
    Run(*platform, [&](CTarvikDlg& dialog) {
        // Captured first, to show that the running copy's texts did not change language.
        const std::u16string caption = UiText(AppText::AttentionCaption);
        EXPECT_EQ(Request("language"), "0\ntarvik: the running Tarvik keeps its language until it starts again\n");
        const CAttentionDlg* notice = dialog.LanguageNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(host.GetWindowState(notice->Window()).visible);
        EXPECT_EQ(notice->Message(), UiText(AppText::LanguageAtNextStart));
        EXPECT_FALSE(notice->Message().empty());
        EXPECT_EQ(UiText(AppText::AttentionCaption), caption);
    });
}

TEST_F(RemoteControlTest, ShowAndHideOverrideTheStartModeAndQuitEndsTheProgram)
{
    // The shipped start mode: hidden until the mouse reports a live link, which never comes here.
    Run(*platform, [&](CTarvikDlg& dialog) {
        // With the shipped start mode and no link ever reported, the window stays hidden.
        host.Advance(kMomentMs);
        ASSERT_FALSE(host.GetWindowState(dialog.Window()).visible);

        EXPECT_EQ(Request("show"), "0\n");
        host.Advance(10 * kMomentMs);
        WindowState state = host.GetWindowState(dialog.Window());
        EXPECT_TRUE(state.visible);
        EXPECT_FALSE(state.minimised);
        EXPECT_TRUE(state.foreground);

        EXPECT_EQ(Request("hide"), "0\n");
        // Hiding takes effect without any time advancing.
        EXPECT_FALSE(host.GetWindowState(dialog.Window()).visible);

        // One modal run is active; quit ends it, and once Run has returned the tray icon is gone.
        ASSERT_EQ(host.ActiveModalRuns(), 1);
        EXPECT_EQ(Request("quit"), "0\n");
        EXPECT_EQ(host.ActiveModalRuns(), 0);
    });
    EXPECT_FALSE(platform->Tray().IsAdded());
}

TEST_F(RemoteControlTest, AStartWithShowShowsTheWindowAtOnce)
{
    auto& platformRef = *platform;
    // The script runs inside the dialog's modal loop and ends it with Ok; InitInstance then
    // returns false, as asserted.
    host.ExpectModal([&](WindowId window) {
        host.Advance(10 * kMomentMs);
        EXPECT_TRUE(host.GetWindowState(window).visible);
        EXPECT_FALSE(host.GetWindowState(window).minimised);
        host.EndModal(window, DialogResult::Ok);
    });
    EXPECT_FALSE(CTarvikApp(platformRef, StartWindow::Shown).InitInstance());
}

TEST_F(RemoteControlTest, AHiddenStartStaysHiddenWhateverTheStartModeSaysAndLeavesARunningCopyAlone)
{
    // A start mode that would show the window at once, which the hidden start must override.
    WriteStartMode(u"0"); // shown at once
    // The receiver is plugged in but unlinked, so no link reply can show the window yet.
    mouse.SetLinked(false);
    mouse.Plug(DeviceIdentity::Receiver);
    auto& platformRef = *platform;
    host.ExpectModal([&](WindowId window) {
        host.Advance(10 * kMomentMs);
        EXPECT_FALSE(host.GetWindowState(window).visible);

        // The mouse is in reach now: an activation would query it and show the window. A copy
        // asked to start hidden activates nothing.
        mouse.SetLinked(true);
        auto second = PlatformAt(temp.Path() / "second-home");
        // A later copy started hidden leaves the running window hidden, while a plain later start
        // shows it.
        EXPECT_FALSE(CTarvikApp(*second, StartWindow::Hidden).InitInstance());
        host.Advance(kMomentMs);
        EXPECT_FALSE(host.GetWindowState(window).visible);
        EXPECT_FALSE(CTarvikApp(*second).InitInstance());
        host.Advance(kMomentMs);
        EXPECT_TRUE(host.GetWindowState(window).visible);
        host.EndModal(window, DialogResult::Ok);
    });
    EXPECT_FALSE(CTarvikApp(platformRef, StartWindow::Hidden).InitInstance());
}

TEST_F(RemoteControlTest, ALinkedMouseDoesNotBringUpAHiddenStartButTheUserDoes)
{
    struct Case {
        const char* name;
        StartWindow start;
        bool upOnLink;
        std::function<void(RemoteControlTest&, HeadlessPlatform&)> ask;
    } const cases[] = {
        {"the start mode that waits for the link", StartWindow::AsConfigured, true, nullptr},
        {"hidden, then a later start", StartWindow::Hidden, false,
         [](RemoteControlTest& t, HeadlessPlatform&) {
             auto later = t.PlatformAt(t.temp.Path() / "later-home");
             EXPECT_FALSE(CTarvikApp(*later).InitInstance());
         }},
        {"hidden, then the tray icon", StartWindow::Hidden, false,
         [](RemoteControlTest&, HeadlessPlatform& p) { p.Tray().DoubleClick(); }},
        {"hidden, then --show", StartWindow::Hidden, false,
         [](RemoteControlTest& t, HeadlessPlatform&) { EXPECT_EQ(t.Request("show"), "0\n"); }},
    };
    // Twenty-two status poll periods, long enough for a status poll to have run.
    constexpr int kPastAStatusPollMs = 22 * AppTimer::StatusPollPeriodMs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the stores and builds its own platform and linked mouse on the same
        // home.
        ResetSettingsStores();
        auto own = PlatformAt(home);
        HeadlessWindowHost& ownHost = own->Host();
        VirtualMouse linkedMouse{ownHost};
        own->SetHidTransport(linkedMouse);
        linkedMouse.Plug(DeviceIdentity::Receiver);
        ownHost.ExpectModal([&](WindowId window) {
            ownHost.Advance(kPastAStatusPollMs);
            // Only the configured start mode comes up when the link arrives; hidden starts stay
            // down.
            EXPECT_EQ(ownHost.GetWindowState(window).visible, c.upOnLink);
            if (c.ask) {
                // Each way of asking must bring the window up, unminimised and in the foreground.
                c.ask(*this, *own);
                ownHost.Advance(kMomentMs);
                const WindowState state = ownHost.GetWindowState(window);
                EXPECT_TRUE(state.visible);
                EXPECT_FALSE(state.minimised);
                EXPECT_TRUE(state.foreground);
            }
            ownHost.EndModal(window, DialogResult::Ok);
        });
        EXPECT_FALSE(CTarvikApp(*own, c.start).InitInstance());
    }
}

TEST_F(RemoteControlTest, ALineThatIsNoRequestIsRefused)
{
    Run(*platform, [&](CTarvikDlg&) {
        // Malformed lines get no reply at all, not even an exit status.
        EXPECT_EQ(Request("profile x"), std::nullopt);
        EXPECT_EQ(Request("rm -rf"), std::nullopt);
    });
    // Nobody listens once the program has ended.
    EXPECT_EQ(Request("status"), std::nullopt);
}

} // namespace
} // namespace tarvik
