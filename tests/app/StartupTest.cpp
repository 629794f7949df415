/*
 * Tests how the program starts, runs and exits, using the AppFixture test fixture. Each test
 * writes or clears the settings stores, builds a headless platform rooted at a home folder, and
 * calls Run with a callback that receives the main CTarvikDlg. Inside the callback it checks
 * window state, the tray, timers, notices and files. Time only moves when the host's Advance is
 * called, and queued window work only runs when ProcessPending is called, so every delay is
 * stepped by hand. Checks placed after Run returns look at what shutdown left behind.
 */
#include "AppFixture.h"

#include "dialogs/CAttentionDlg.h"

#include <fstream>
#include <functional>
#include <memory>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// A stand-in for an open secondary dialog: it notes when it is asked to close.
class NoteClose : public WindowHandler {
public:
    // Must be set before the window is closed, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> onCloseHook;
    // Forwards the close to the hook, so a test can record when the close happens relative to its
    // own steps.
    void OnClose() override { onCloseHook(); }
};

using StartupTest = test::AppFixture;

TEST_F(StartupTest, StartModeFollowsNeedPassword)
{
    // needPassword is the start mode written to the settings. minimisedAtStart is checked before
    // any queued work runs. visibleAfterHideGuard is checked after the queue is processed.
    struct Case {
        std::u16string needPassword;
        bool minimisedAtStart;
        bool visibleAfterHideGuard;
    } const cases[] = {
        {u"0", false, true},  // opens at once, even without a mouse
        {u"1", true, false},  // minimised, then hidden until the mouse reports a live link
        {u"2", false, false}, // hidden without being minimised first
    };
    for (const Case& c : cases) {
        // Narrows the UTF-16 mode one unit at a time, which is enough for the single ASCII digits
        // used here.
        SCOPED_TRACE(std::string(c.needPassword.begin(), c.needPassword.end()));
        // Clears the stores first, so the mode written by one case does not carry over into the
        // next.
        ResetSettingsStores();
        WriteStartMode(c.needPassword);
        auto platform = PlatformAt(home);
        Run(*platform, [&](CTarvikDlg& dialog) {
            HeadlessWindowHost& host = platform->Host();
            // Read before ProcessPending, so this is the state the window was created in; any
            // hiding is still queued at this point.
            EXPECT_EQ(host.GetWindowState(dialog.Window()).minimised, c.minimisedAtStart);
            host.ProcessPending();
            EXPECT_EQ(host.GetWindowState(dialog.Window()).visible, c.visibleAfterHideGuard);
            // The dialog's own Shown flag has to agree with what the host reports.
            EXPECT_EQ(dialog.Shown(), c.visibleAfterHideGuard);
        });
    }
}

TEST_F(StartupTest, AWindowThatWaitsForTheMouseGoesAgainWheneverItIsBroughtUp)
{
    struct Case {
        const char* name;
        bool tray;
        bool visibleAfter;   // where it goes: hidden into the tray, or minimised to the task bar
        bool minimisedAfter;
    } const cases[] = {{"with a tray", true, false, false}, {"without a tray", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSettingsStores();
        WriteStartMode(u"2");
        auto platform = PlatformAt(home);
        // Whether a tray is available decides where the window goes: hidden into the tray, or
        // minimised to the task bar.
        platform->Tray().SetAvailable(c.tray);
        Run(*platform, [&](CTarvikDlg& dialog) {
            HeadlessWindowHost& host = platform->Host();
            // Runs the queued work and then checks that the window has gone back to its waiting
            // place. It is called after each way of bringing the window up.
            const auto expectGone = [&] {
                host.ProcessPending();
                const WindowState state = host.GetWindowState(dialog.Window());
                EXPECT_EQ(state.visible, c.visibleAfter);
                EXPECT_EQ(state.minimised, c.minimisedAfter);
            };
            expectGone();
            // The window is brought up twice: once by Restore, and once by Hide followed by Show.
            // The window has to undo each of these.
            host.Restore(dialog.Window());
            expectGone();
            host.Hide(dialog.Window());
            host.Show(dialog.Window());
            expectGone();
            // Even after being brought up twice, the dialog never counts itself as shown.
            EXPECT_FALSE(dialog.Shown());
        });
    }
}

TEST_F(StartupTest, WithoutAMouseNothingWakesTheIdleProgram)
{
    // Covers start modes 0 and 2; each gets a fresh platform and fresh settings.
    for (const std::u16string mode : {u"0", u"2"}) {
        SCOPED_TRACE(std::string(mode.begin(), mode.end()));
        ResetSettingsStores();
        WriteStartMode(mode);
        auto platform = PlatformAt(home);
        Run(*platform, [&](CTarvikDlg& dialog) {
            HeadlessWindowHost& host = platform->Host();
            // Past the start-up's connection check and its deferred save.
            host.Advance(AppTimer::ConnectionCheckDelayMs + AppTimer::DeferredSaveDelayMs);
            // After both delays, no timer of any id is left running on the main window.
            EXPECT_EQ(host.RunningTimers(dialog.Window()), std::vector<int>{});
        });
    }
}

// No start mode is written, so the settings are created from their defaults.
TEST_F(StartupTest, AFreshStartBeginsHiddenAndWritesTheDefaults)
{
    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg& dialog) {
        platform->Host().ProcessPending();
        EXPECT_FALSE(platform->Host().GetWindowState(dialog.Window()).visible);
        EXPECT_TRUE(platform->Tray().IsAdded());
        EXPECT_EQ(platform->Tray().Tooltip(), u"Tarvik");
    });
    EXPECT_TRUE(fs::exists(ConfigFile()));
    // One default profile file is expected for each of slots 0 to 4, named default0.psf to
    // default4.psf in the config folder.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_TRUE(fs::exists(DataFolder() / "config" / ("default" + std::to_string(slot) + ".psf")));
}

TEST_F(StartupTest, ThePlatformDrawsWhatItDrawsItselfAtTheScaleTheScreenGave)
{
    for (const float scale : {1.0f, 1.5f, 2.0f}) {
        auto platform = PlatformAt(home);
        // The screen is set before Run, so start-up sees this scale.
        SetScreenForScale(platform->Host(), scale);
        Run(*platform, [&](CTarvikDlg&) { EXPECT_EQ(platform->UiScale(), scale); });
    }
}

TEST_F(StartupTest, TheMacroLibraryIsReadAtStartUp)
{
    // The config folder must exist before the library file can be saved there.
    fs::create_directories(DataFolder() / "config");
    MacroItemLocation location;
    // AddMacro fills location, which is used after the restart to find the same item.
    ASSERT_EQ(TheMacroLibrary().AddMacro(u"Combo", location), AddResult::Added);
    ASSERT_TRUE(SaveMacroLibraryFile(DataFolder() / "config"));
    // Clears the macro library in memory, so the item seen during Run can only have come from the
    // saved file.
    ResetMacroStores();

    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg&) {
        const MacroItem* item = TheMacroLibrary().ItemAt(location);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, u"Combo");
    });
}

TEST_F(StartupTest, TheMainWindowShowsItsFramePicture)
{
    WriteStartMode(u"0");
    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg& dialog) {
        const QImage shot = platform->Host().Snapshot(dialog.Window());
        // The snapshot must have the frame picture's size. A centre pixel that differs from the
        // corner pixel shows that something was drawn.
        ASSERT_EQ(shot.size(), QSize(1127, 740));
        EXPECT_NE(shot.pixel(560, 370), shot.pixel(5, 5)); // a drawn frame, not one flat colour
    });
}

TEST_F(StartupTest, UnwritableDataFolderStillStartsOnDefaults)
{
    fs::create_directories(temp.Path());
    // A regular file is used as the home, so no data folder can be created under it.
    const fs::path blocked = temp.Path() / "file-not-folder";
    { std::ofstream(blocked) << "x"; } // the data folder cannot be made below a file
    auto platform = PlatformAt(blocked);
    Run(*platform, [&](CTarvikDlg& dialog) { EXPECT_TRUE(platform->Host().IsWindow(dialog.Window())); });
    // After Run, the in-memory settings still hold the default start mode "1".
    EXPECT_EQ(TheSettings().Config().Value(ConfigKey::NeedPassword), u"1");
}

TEST_F(StartupTest, SecondStartActivatesTheFirstAndLeavesNoTrace)
{
    WriteStartMode(u"0");
    auto first = PlatformAt(home);
    const fs::path secondHome = temp.Path() / "second-home";
    Run(*first, [&](CTarvikDlg& dialog) {
        // Minimised first, so the check below shows that the second start really restored it.
        first->Host().Minimise(dialog.Window());
        auto second = PlatformAt(secondHome);
        // The second instance's start-up returns false. It creates no window and no tray icon.
        EXPECT_FALSE(CTarvikApp(*second).InitInstance());
        EXPECT_TRUE(second->Host().Windows().empty());
        EXPECT_FALSE(second->Tray().IsAdded());
        // Shown and linked: the first window comes back to the front.
        const WindowState state = first->Host().GetWindowState(dialog.Window());
        EXPECT_TRUE(state.visible);
        EXPECT_FALSE(state.minimised);
        EXPECT_TRUE(state.foreground);
    });
    // The second instance never created its home folder on disk.
    EXPECT_FALSE(fs::exists(secondHome));
}

TEST_F(StartupTest, ActivationDoesNotShowAWindowThatWaitsForTheMouse)
{
    // No start mode is written, so the window starts hidden and waits for the mouse.
    auto first = PlatformAt(home);
    Run(*first, [&](CTarvikDlg& dialog) {
        first->Host().ProcessPending();
        auto second = PlatformAt(temp.Path() / "second-home");
        EXPECT_FALSE(CTarvikApp(*second).InitInstance());
        // Runs whatever the second start queued for the first window; the window must still be
        // hidden afterwards.
        first->Host().ProcessPending();
        EXPECT_FALSE(first->Host().GetWindowState(dialog.Window()).visible);
    });
}

TEST_F(StartupTest, WithoutAMouseTheConnectionCheckSaysSoAfterTwoSeconds)
{
    WriteStartMode(u"0");
    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg& dialog) {
        HeadlessWindowHost& host = platform->Host();
        // One millisecond short of the delay there is still no notice; the next millisecond brings
        // it.
        host.Advance(AppTimer::ConnectionCheckDelayMs - 1);
        EXPECT_EQ(dialog.ConnectionNotice(), nullptr);
        host.Advance(1);
        const CAttentionDlg* notice = dialog.ConnectionNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->Message().empty());
        EXPECT_EQ(notice->Message(), UiText(AppText::NoMouseFound));
        EXPECT_EQ(notice->Caption(), UiText(AppText::AttentionCaption));
        const WindowState state = host.GetWindowState(notice->Window());
        EXPECT_TRUE(state.visible);
        EXPECT_TRUE(state.topmost);
        // Much later the same notice object is still the one shown, so the check did not run again
        // and did not replace it.
        host.Advance(10 * AppTimer::ConnectionCheckDelayMs);
        EXPECT_EQ(dialog.ConnectionNotice(), notice); // the check runs once
        // The notice is the only entry in the open-dialog table while the program runs.
        EXPECT_EQ(OpenDialogs().Count(), 1);
    });
    // The notice's window went with the program, and so did its entry in the open-dialog table.
    EXPECT_EQ(OpenDialogs().Count(), 0);
}

TEST_F(StartupTest, TrayExitClosesOpenDialogsThenSavesWhatIsPendingAndLetsGo)
{
    WriteStartMode(u"0");
    auto platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    NoteClose secondary;
    std::vector<std::string> events;
    secondary.onCloseHook = [&] { events.push_back("dialog closed"); };
    // Holds the host time at the end of the callback. After Run it is compared with the time at
    // which shutdown finished.
    std::int64_t endedAt = 0;

    Run(*platform, [&](CTarvikDlg& dialog) {
        // Created as a dialog owned by the main window and registered as open, so exiting has to
        // close it.
        const WindowId open = host.CreateWindow(secondary, {WindowKind::Dialog, dialog.Window(), {}, u""});
        OpenDialogs().Register(open);
        // The rename is held as a pending change. After exit, a reload must find it on disk.
        SetProfileName(TheSettings().CurrentProfile(), u"Renamed");
        dialog.ScheduleDeferredSave();
        host.Advance(1000);
        ASSERT_TRUE(fs::exists(ConfigFile()));
        // The answer is set before RightClick opens the menu. The menu then returns Exit as if the
        // user had picked it.
        platform->Tray().AnswerMenu(TrayCommand::Exit);
        platform->Tray().RightClick();
        host.ProcessPending();
        events.push_back("menu done");
        endedAt = host.Now();
    });
    // The dialog closed before the menu handling returned, so closing is part of the Exit
    // handling.
    EXPECT_EQ(events, (std::vector<std::string>{"dialog closed", "menu done"}));
    EXPECT_FALSE(platform->Tray().IsAdded());
    EXPECT_GE(host.Now(), endedAt + 50); // the window settles before it saves
    ASSERT_TRUE(platform->Tray().LastMenu().has_value());
    // The first item of the menu that was last shown is the Show entry. The check on the next line
    // makes sure this match is not just two empty strings.
    EXPECT_EQ(platform->Tray().LastMenu()->front().text, UiText(AppText::TrayShow));
    EXPECT_FALSE(UiText(AppText::TrayShow).empty());

    // What was pending is on disk: a new start reads the new name back.
    ResetSettingsStores();
    ASSERT_TRUE(TheSettings().LoadConfiguration(DataFolder()));
    EXPECT_EQ(ProfileName(TheSettings().CurrentProfile()), u"Renamed");
}

} // namespace
} // namespace tarvik
