/*
 * Runs the main window, its notices and its menus under nine language and scale settings, and
 * checks that each drawn text fits the box it is drawn in. SetUp writes the configuration and a
 * language selection file before each test, so the app starts in the chosen language. Each test
 * then makes a headless platform, sets the screen for the scale and runs the main dialog. It
 * drives the dialog to the window under test, measures the recorded texts with TextRecordingCanvas
 * or ExpectTextsFit, and saves a PNG snapshot named after the language and ten times the scale.
 */
#include "AppFixture.h"
#include "support/TextFit.h"
#include "support/TextRecordingCanvas.h"

#include "device/virtual/VirtualMouse.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/DialogIds.h"
#include "textfile/BadCopy.h"
#include "textfile/CStdioFileEx.h"
#include "settings/SettingsConstants.h"
#include "textfile/TextCodec.h"
#include "ui/UiScale.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/CProfileRKeyPopup.h"
#include "ui/popups/CWndPopup.h"
#include "ui/controls/CComboButton.h"
#include "ui/popups/PopupResult.h"
#include "platform/VirtualKeys.h"

#include <QImage>

#include <fstream>

#include <cmath>
#include <string>
#include <vector>

namespace tarvik {
namespace {

// The right edge of the window's left column (design pixels): its panels end there, so a text
// that starts in the column must end there too, whatever its box says.
constexpr int kLeftColumnRight = 266;
// A sensor with the wide-range flag, so that the lift-off section is there too.
constexpr std::uint16_t kWideRangeSensor = 0x3335;

// name goes into test and snapshot names; code is written after "Language=" in the selection file,
// as u"SP" is for Spanish.
struct Language {
    const char* name;
    std::u16string_view code;
};

// One test parameter; scale is the UI scale that SetScreenForScale sets up and UiScale() must
// report once the app runs.
struct Setting {
    Language language;
    float scale;
};

// Found by gtest for the parameter type, so a failing case prints as "zh at scale 1.5" and not as
// raw bytes.
void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.language.name << " at scale " << setting.scale;
}

using test::Utf8;

class MainWindowTextFitTest : public test::AppFixture, public testing::WithParamInterface<Setting> {
protected:
    // Runs before each test body, so both files exist before PlatformAt starts the app; a failed
    // ASSERT here ends the test before its body runs.
    void SetUp() override
    {
        // The selection file below is opened for writing inside this folder, so the folder is made
        // first.
        std::filesystem::create_directories(DataFolder() / "config");
        Configuration configuration;
        configuration.SetDefaults(DataFolder());
        configuration.SetValue(ConfigKey::NeedPassword, u"0");
        configuration.SetHexCode(ConfigKey::Sensor, kWideRangeSensor);
        ASSERT_TRUE(WriteConfigurationFile(ConfigFile(), configuration));
        CStdioFileEx selection;
        const std::filesystem::path file = DataFolder() / "config" / kLanguageSelectionFileName;
        ASSERT_TRUE(selection.Open(file, CStdioFileEx::Mode::Write));
        // Two lines: the fixed header, then the parameter's code, for example "Language=SP" for
        // Spanish.
        selection.WriteString(std::u16string(kLanguageSelectionHeader) + u"\nLanguage="
                              + std::u16string(GetParam().language.code) + u"\n");
        ASSERT_TRUE(selection.Close());
    }
};

TEST_P(MainWindowTextFitTest, EveryTextOfTheWindowFitsItsBoxAndItsColumn)
{
    const Setting setting = GetParam();
    auto platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    // The screen is set before Run starts the app, so the scale is in force from start-up; the
    // ASSERT inside the run confirms it.
    SetScreenForScale(host, setting.scale);
    Run(*platform, [&](CTarvikDlg& dialog) {
        ASSERT_EQ(UiScale(), setting.scale);
        const QImage shot = host.Snapshot(dialog.Window()); // the first paint places every section
        // For Chinese at scale 1.5 this gives "main-window-zh-15.png", since int(1.5f * 10) is 15.
        const std::string name = std::string("main-window-") + setting.language.name + "-"
                                 + std::to_string(int(setting.scale * 10)) + ".png";
        std::filesystem::create_directories(TARVIK_TEST_OUTPUT_DIR);
        EXPECT_TRUE(shot.save(QString::fromStdString(std::string(TARVIK_TEST_OUTPUT_DIR) + "/" + name)));

        // Every control that can ever be drawn, whichever section is open and whatever the
        // lighting mode; disabled ones never are.
        const Size client = host.ClientRect(dialog.Window()).GetSize();
        // A canvas the size of the client area, wrapped so that each text call is recorded with
        // its text, font and box while still drawing into the real canvas.
        const std::unique_ptr<Canvas> target = platform->GetGraphics().CreateCanvas(client);
        test::TextRecordingCanvas canvas(*target);
        // Each control is drawn into its own rect, so a text's box is the one the control would
        // paint it in.
        for (int list = 0; list < CDlgBase::kListCount; ++list)
            for (const auto& control : dialog.List(list))
                if (control->IsEnabled())
                    control->Draw(canvas, control->GetRect());
        // Without this an empty record would let the fit loop below pass with nothing checked.
        ASSERT_FALSE(canvas.texts.empty());

        // The column edge scales with the UI: 266 at 1.0, 399 at 1.5, 532 at 2.0; int() drops any
        // fraction.
        const int columnRight = int(kLeftColumnRight * UiScale());
        for (const test::TextRecordingCanvas::DrawnText& drawn : canvas.texts) {
            SCOPED_TRACE(Utf8(drawn.text));
            // Measured with the same canvas and font it was drawn with, so the check matches what
            // was painted.
            const Size needed = canvas.MeasureText(drawn.text, drawn.font);
            EXPECT_LE(needed.width, drawn.box.Width());
            EXPECT_LE(needed.height, drawn.box.Height());
            // Only texts whose box starts left of the column edge are checked against it; for them
            // the measured end, not the box's right, must not pass the edge.
            if (drawn.box.left < columnRight) {
                EXPECT_LE(drawn.box.left + needed.width, columnRight);
            }
        }
    });
}

// Every text of a notice fits its window: the message within the lines the window gives it.
void ExpectNoticeFits(HeadlessPlatform& platform, const CAttentionDlg& notice, const std::string& name)
{
    // The notice's window and the snapshot path go to ExpectTextsFit, whose result must be above
    // zero for the notice to pass.
    EXPECT_GT(test::ExpectTextsFit(platform.GetGraphics(), platform.Host(), notice.Window(),
                                   std::string(TARVIK_TEST_OUTPUT_DIR) + "/" + name),
              0);
    // The message must be a control of its own in the notice, found by its id.
    EXPECT_NE(notice.FindControl(DialogControlId::Message), nullptr);
}

// For example ShotName("language", {kChinese, 2.0f}) gives "language-zh-20.png".
std::string ShotName(const char* notice, const Setting& setting)
{
    return std::string(notice) + "-" + setting.language.name + "-" + std::to_string(int(setting.scale * 10)) + ".png";
}

// Both permission messages: the one that installs the access rule and the one that opens the
// mouse through a group once the rule is there.
TEST_P(MainWindowTextFitTest, ThePermissionMessagesFitTheirWindow)
{
    // Two passes over the same rules folder: without the rule file, then with it.
    const Setting setting = GetParam();
    const std::filesystem::path rules = temp.Path() / "rules.d";
    std::filesystem::create_directories(rules);
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        // Each pass starts its own platform, so the settings stores are reset first and nothing
        // carries over from the first pass.
        ResetSettingsStores();
        if (installed)
            std::ofstream(rules / "70-tarvik.rules") << "# rule\n";
        auto platform = PlatformAt(home);
        // The app looks for the rule only in this temporary folder, so the real machine's rules
        // play no part.
        platform->GetPaths().SetDeviceRuleFolders({rules});
        HeadlessWindowHost& host = platform->Host();
        SetScreenForScale(host, setting.scale);
        VirtualMouse mouse{host};
        // Opening the mouse is refused, so the connection check shows the permission notice
        // instead of connecting.
        mouse.SetAccessDenied(true);
        mouse.Plug(DeviceIdentity::Cable);
        platform->SetHidTransport(mouse);
        Run(*platform, [&](CTarvikDlg& dialog) {
            // Moving the clock past the connection check delay makes the check run and the notice
            // appear.
            host.Advance(AppTimer::ConnectionCheckDelayMs);
            const CAttentionDlg* notice = dialog.ConnectionNotice();
            ASSERT_NE(notice, nullptr);
            // Makes sure this is the permission notice and not some other connection message
            // before its texts are measured.
            ASSERT_TRUE(notice->Message().starts_with(UiText(TextId::kHidrawPermissionDenied)));
            ExpectNoticeFits(*platform, *notice, ShotName(installed ? "permission-group" : "permission", setting));
        });
    }
}

// The notices of changes the mouse did not get (with the reason a receiver gives) and of a save
// that failed (with a file and the system's reason).
TEST_P(MainWindowTextFitTest, TheWaitingAndSaveFailureNoticesFitTheirWindows)
{
    const Setting setting = GetParam();
    auto platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    SetScreenForScale(host, setting.scale);
    VirtualMouse mouse{host};
    // A receiver is plugged here, since the reason measured later is one a receiver gives.
    mouse.Plug(DeviceIdentity::Receiver);
    platform->SetHidTransport(mouse);
    const std::filesystem::path config = DataFolder() / "config";
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(AppTimer::ConnectionCheckDelayMs);
        // The receiver loses its mouse; 21 status poll periods give the polling time to report it.
        mouse.SetLinked(false);
        host.Advance(21 * AppTimer::StatusPollPeriodMs);
        // The config folder is moved aside and a plain file takes its path, so the deferred save
        // cannot write there and fails.
        std::filesystem::rename(config, DataFolder() / "config-aside");
        {
            std::ofstream(config) << "not a folder";
        }
        // A changed value and a request to apply it: the apply pass finds the mouse not linked,
        // and the save that follows fails.
        SetGeneralNumber(TheSettings().CurrentProfile(), GeneralField::MotionWakeup, 0);
        dialog.RequestApply({.motionWakeup = true});
        // Both delays run in one step, so after it the waiting notice and the save failure notice
        // both exist.
        host.Advance(AppTimer::ApplyPassDelayMs + AppTimer::DeferredSaveDelayMs);

        const CAttentionDlg* waiting = dialog.OutageNotice();
        ASSERT_NE(waiting, nullptr);
        // The waiting notice carries the receiver's reason in its message.
        EXPECT_NE(waiting->Message().find(UiText(AppText::MouseNotLinked)), std::u16string::npos);
        ExpectNoticeFits(*platform, *waiting, ShotName("changes-waiting", setting));
        const CAttentionDlg* unsaved = dialog.SaveFailureNotice();
        ASSERT_NE(unsaved, nullptr);
        ExpectNoticeFits(*platform, *unsaved, ShotName("not-saved", setting));
    });
}

// The notice of damaged files left as they are, with two of them named by their full paths.
TEST_P(MainWindowTextFitTest, TheDamagedFilesNoticeFitsItsWindow)
{
    const Setting setting = GetParam();
    const std::filesystem::path config = DataFolder() / "config";
    // Two profile files are made damaged, so the notice has to name two paths.
    for (const char* name : {"default2.psf", "default4.psf"}) {
        std::ofstream(config / name) << "damaged";
        // Folders take the bad copy paths for copies 0 to 9 of each file, so the damaged files
        // stay where they are.
        for (int copy = 0; copy < 10; ++copy)
            std::filesystem::create_directories(BadCopyPath(config / name, copy));
    }
    auto platform = PlatformAt(home);
    SetScreenForScale(platform->Host(), setting.scale);
    Run(*platform, [&](CTarvikDlg& dialog) {
        const CAttentionDlg* notice = dialog.DamagedFilesNotice();
        ASSERT_NE(notice, nullptr);
        // The full path of the second file must be in the message, so a long path is part of what
        // is measured.
        EXPECT_NE(notice->Message().find(PathToText(config / "default4.psf")), std::u16string::npos);
        ExpectNoticeFits(*platform, *notice, ShotName("damaged-files", setting));
    });
}

// The short notices: a language chosen for the next start, and no mouse settings program found.
TEST_P(MainWindowTextFitTest, TheLanguageAndMouseSettingsNoticesFitTheirWindows)
{
    const Setting setting = GetParam();
    auto platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    SetScreenForScale(host, setting.scale);
    // The shell reports no mouse settings program, so clicking that control leads to the notice.
    platform->GetShell().SetMouseSettingsProgram(false);
    Run(*platform, [&](CTarvikDlg& dialog) {
        // A second platform, with its own home, sends the "language" request through the
        // single-instance channel to the running app, which then shows the language notice.
        ASSERT_TRUE(PlatformAt(temp.Path() / "later")->GetSingleInstance().SendRequest("language"));
        const CAttentionDlg* language = dialog.LanguageNotice();
        ASSERT_NE(language, nullptr);
        ExpectNoticeFits(*platform, *language, ShotName("language", setting));

        // Restored so the window is shown and can take the clicks below.
        host.Restore(dialog.Window());
        // Each click first paints the window, which places its sections, and then clicks the
        // centre of the control's current rect.
        const auto click = [&](unsigned id) {
            host.Snapshot(dialog.Window());
            const CControlBase* control = dialog.FindControl(id);
            ASSERT_NE(control, nullptr);
            const Rect r = control->GetRect();
            host.Click(dialog.Window(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        };
        // The pointer header is clicked first, before the mouse settings control.
        click(MainControl::PointerHeader);
        bool shown = false;
        // The handler is set up before the click that opens the modal notice, and runs while the
        // notice is open; shown proves it ran.
        host.ExpectModal([&](WindowId window) {
            const auto* notice = dynamic_cast<const CAttentionDlg*>(host.HandlerOf(window));
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->Message(), UiText(AppText::NoMouseSettingsProgram));
            ExpectNoticeFits(*platform, *notice, ShotName("no-mouse-settings", setting));
            shown = true;
            host.EndModal(window, DialogResult::Ok);
        });
        click(MainControl::MouseSettings);
        EXPECT_TRUE(shown);

        // The question before a profile is deleted, with its name and OK and Cancel.
        shown = false;
        host.ExpectModal([&](WindowId window) {
            const auto* question = dynamic_cast<const CAttentionDlg*>(host.HandlerOf(window));
            ASSERT_NE(question, nullptr);
            ExpectNoticeFits(*platform, *question, ShotName("delete-profile", setting));
            shown = true;
            host.EndModal(window, DialogResult::Cancel);
        });
        // A Delete choice from a profile menu, sent as if chosen on the second profile tab
        // (FirstProfileTab + 1).
        const PopupResult chosen{u"", {std::uint8_t(ProfileOperation::Delete), 0, 0}};
        host.Send(dialog.Window(), MainMessage::ProfileMenuChosen, MainControl::FirstProfileTab + 1,
                  ResultParam(chosen));
        // The profile operation waits for ProfileOperationDelayMs, so the question only opens once
        // the clock moves past it; Cancel keeps the profile.
        host.Advance(AppTimer::ProfileOperationDelayMs);
        EXPECT_TRUE(shown);
    });
}

// The main window's menus: a button's function menu with each of its submenus, the lighting modes
// and a profile's own menu.
TEST_P(MainWindowTextFitTest, EveryMenuFitsItsRows)
{
    const Setting setting = GetParam();
    auto platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    SetScreenForScale(host, setting.scale);
    VirtualMouse mouse{host};
    mouse.Plug(DeviceIdentity::Cable);
    platform->SetHidTransport(mouse);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(AppTimer::ConnectionCheckDelayMs);
        host.Restore(dialog.Window());
        (void)host.Snapshot(dialog.Window());
        const auto centre = [](const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
        // For example shot("lighting") at Spanish and 1.0 gives ".../menu-lighting-es-10.png".
        const auto shot = [&setting](const std::string& menu) {
            return std::string(TARVIK_TEST_OUTPUT_DIR) + "/menu-" + menu + "-" + setting.language.name + "-"
                   + std::to_string(int(setting.scale * 10)) + ".png";
        };
        // The ASSERT leaves only this lambda on failure; SCOPED_TRACE tags every failure of the
        // check with the menu's name.
        const auto fits = [&](int slot, const std::string& menu) {
            const OwnedWindow* popup = dialog.Popup(slot);
            ASSERT_NE(popup, nullptr) << menu;
            SCOPED_TRACE(menu);
            EXPECT_GT(test::ExpectTextsFit(platform->GetGraphics(), host, popup->Window(), shot(menu)), 0);
        };

        // Yields the menu popup when it is a CWndPopup, or null when nothing of that type opened.
        const auto open = [&](unsigned control) {
            // A click on the window's empty middle first closes what is open, as on a desktop.
            host.Click(dialog.Window(), centre(host.ClientRect(dialog.Window())));
            host.ProcessPending();
            host.Click(dialog.Window(), centre(dialog.FindControl(control)->GetRect()));
            host.ProcessPending();
            return dynamic_cast<const CWndPopup*>(dialog.Popup(MainPopupSlot::Menu));
        };
        // The profile list, and a profile's own menu from its row (below the list's title row).
        const CWndPopup* profiles = open(MainControl::ProfileList);
        ASSERT_NE(profiles, nullptr);
        fits(MainPopupSlot::Menu, "profiles");
        // Two Down keys go past the list's title row to a profile's row; the Apps key opens that
        // profile's own menu.
        host.KeyDown(profiles->Window(), VirtualKey::Down);
        host.KeyDown(profiles->Window(), VirtualKey::Down);
        host.KeyDown(profiles->Window(), VirtualKey::Apps);
        host.ProcessPending();
        int profileMenus = 0;
        // The profile menu's slot is not fixed, so every popup slot is searched; exactly one must
        // hold it.
        for (int slot = 0; slot < CDlgBase::kPopupSlotCount; ++slot)
            if (dynamic_cast<const CProfileRKeyPopup*>(dialog.Popup(slot)) != nullptr) {
                fits(slot, "profile");
                ++profileMenus;
            }
        EXPECT_EQ(profileMenus, 1);

        const CWndPopup* lighting = open(MainControl::LightingMode);
        ASSERT_NE(lighting, nullptr);
        fits(MainPopupSlot::Menu, "lighting");

        const CWndPopup* menu = open(MainControl::FirstFunctionBox);
        ASSERT_NE(menu, nullptr);
        fits(MainPopupSlot::Menu, "functions");
        // The rows are copied once, so the loop goes on working from them while submenus open and
        // close.
        const std::vector<PopupItem> rows = menu->Items();
        int submenus = 0;
        for (const PopupItem& row : rows) {
            // Separators and rows without a mark are skipped; each other row is hovered and must
            // open a menu in the submenu slot.
            if (row.separator != 0 || row.mark == 0)
                continue;
            // Hovering the next row must swap the submenu while the same function menu stays open.
            ASSERT_EQ(dialog.Popup(MainPopupSlot::Menu), menu) << "moving from submenu to submenu keeps the menu";
            host.MouseMove(menu->Window(), centre(row.row));
            host.ProcessPending();
            fits(MainPopupSlot::Submenu, "submenu-" + std::to_string(++submenus));
        }
        // The function menu must have had at least one row that opened a submenu.
        EXPECT_GT(submenus, 0);
    });
}

constexpr Language kEnglish{"en", kEnglishLanguageCode};
constexpr Language kChinese{"zh", kChineseLanguageCode};
// Spanish gives its code inline, while the other two use named constants.
constexpr Language kSpanish{"es", u"SP"};

// Three languages times three scales, nine cases; the name generator gives names such as "zh_15",
// since int(scale * 10) keeps the dot out of the name.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndScale, MainWindowTextFitTest,
                         testing::Values(Setting{kEnglish, 1.0f}, Setting{kEnglish, 1.5f}, Setting{kEnglish, 2.0f},
                                         Setting{kChinese, 1.0f}, Setting{kChinese, 1.5f}, Setting{kChinese, 2.0f},
                                         Setting{kSpanish, 1.0f}, Setting{kSpanish, 1.5f}, Setting{kSpanish, 2.0f}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             return std::string(info.param.language.name) + "_"
                                    + std::to_string(int(info.param.scale * 10));
                         });

} // namespace
} // namespace tarvik
