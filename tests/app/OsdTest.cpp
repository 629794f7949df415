/*
 * Tests the on-screen display that reports the mouse's DPI level, resolution and polling rate.
 * LevelOfOrdinal and OsdTextsFor are checked on their own. COSDDialog is painted at three scales
 * in two faces to check its fonts and fit. The OsdAppTest fixture runs the app with a cable mouse
 * and presses its DPI button, then checks where the display shows and how long it lasts. It also
 * checks the desktop notification used when windows cannot be placed and the window used when no
 * notification service exists. It ends with the DPI page's active mark and the main window's Enter
 * and Escape keys.
 */
#include "AppFixture.h"

#include "ui/controls/CDPIRadioButton.h"
#include "support/TextRecordingCanvas.h"

#include "app/COSDDialog.h"
#include "device/SensorDpiTable.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/VirtualKeys.h"
#include "settings/ProfileDefaults.h"
#include "ui/UiScale.h"
#include "ui/controls/CDPIRadioButton.h"

#include <QImage>

#include <algorithm>

namespace tarvik {
namespace {

// The result is the bit index of the ordinal-th set bit of mask; 0x15 has bits 0, 2 and 4, so
// ordinal 1 gives 2. An ordinal past the set bits, or an empty mask, gives 0, and 0x80 gives 7 for
// ordinal 0.
TEST(OnScreenDisplayTexts, TheLevelIsTheOrdinalAmongTheEnabledLevels)
{
    struct Case {
        std::uint8_t mask;
        int ordinal;
        int level;
    } const cases[] = {
        {0x15, 0, 0}, {0x15, 1, 2}, {0x15, 2, 4}, {0x15, 3, 0}, // levels 1, 3 and 5 enabled
        {0xFF, 7, 7}, {0xFF, 8, 0}, {0x00, 0, 0}, {0x80, 0, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelOfOrdinal(c.mask, c.ordinal), c.level) << int(c.mask) << "/" << c.ordinal;
}

TEST(OnScreenDisplayTexts, NameLevelDpiAndPollingRate)
{
    ProfileSettings profile;
    // The default profile for sensor code 0x3325, with the DPI table built for the same code so
    // resolutions agree.
    ResetProfileToDefaults(profile, 0, UiTextTable{}, 0x3325);
    SensorDpiTable table;
    table.Build(0x3325);
    // Mask 0x15 enables levels 0, 2 and 4, so ordinal 1 picks level 2, shown one-based as "DPI-3",
    // and XYSetting[2] is its table index.
    profile.DPIOffOnFlagValue = 0x15;
    profile.XYSetting[2] = 5;
    profile.PollingRateValue[0] = 1;
    const OsdTexts texts = OsdTextsFor(profile, 1, table);
    EXPECT_EQ(texts.level, u"DPI-3");
    const std::string dpi = std::to_string(table.Resolution(5));
    // The resolution's decimal digits are ASCII, so widening them one by one gives the expected
    // UTF-16 text.
    EXPECT_EQ(texts.dpi, std::u16string(dpi.begin(), dpi.end()));
    EXPECT_EQ(texts.polling, u"250Hz");
    // A value of 9 reads as 1000 Hz, per the comment on this line, while a value of 1 reads as 250
    // Hz.
    profile.PollingRateValue[0] = 9; // anything past 500 Hz reads as 1000 Hz
    EXPECT_EQ(OsdTextsFor(profile, 1, table).polling, u"1000Hz");
}

TEST(OnScreenDisplayFonts, BoldSmallAndNormalLargeTextOfTheirHeightAndWidthFitTheDisplay)
{
    HeadlessInstanceRegistry registry;
    // The paths do not exist; painting the display needs none of the app's files.
    HeadlessPlatform platform(registry, "/nonexistent", "/nonexistent");
    for (const std::u16string face : {u"Tahoma", u"宋体"}) {
        for (const float scale : {1.0f, 1.5f, 2.0f}) {
            // The scale is global, so it is set before the display is made and put back to 1.0 at
            // the end for the tests that follow.
            SetUiScale(scale);
            const std::string name = (face == u"Tahoma" ? "latin" : "chinese") + std::string("-")
                                     + std::to_string(int(scale * 10));
            SCOPED_TRACE(name);
            COSDDialog osd(platform, face);
            // The widest texts there are: the last level, the largest resolution, the fastest rate.
            osd.SetTexts({u"DPI-8", u"26000", u"1000Hz"});
            const Rect client = platform.Host().ClientRect(osd.Window());
            const std::unique_ptr<Canvas> target = platform.GetGraphics().CreateCanvas(client.GetSize());
            test::TextRecordingCanvas canvas(*target);
            // Painted straight into the recording canvas, so the texts come in the order the
            // display draws them.
            osd.OnPaint(canvas, client);
            std::filesystem::create_directories(TARVIK_TEST_OUTPUT_DIR);
            EXPECT_TRUE(
                platform.Host()
                    .Snapshot(osd.Window())
                    .save(QString::fromStdString(std::string(TARVIK_TEST_OUTPUT_DIR) + "/osd-" + name + ".png")));

            // Exactly three texts, in order level, resolution and polling rate, to match the
            // expected fonts below.
            ASSERT_EQ(canvas.texts.size(), 3u);
            // Heights and widths scale with the UI: at 1.5 the small font is 36 by 18 bold and the
            // large one 72 by 36.
            const FontSpec small{face, int(24 * scale), int(12 * scale), FontWeight::Bold};
            const FontSpec large{face, int(48 * scale), int(24 * scale), FontWeight::Normal};
            const FontSpec expected[] = {small, large, small};
            for (std::size_t i = 0; i < 3; ++i) {
                const test::TextRecordingCanvas::DrawnText& drawn = canvas.texts[i];
                EXPECT_EQ(drawn.font.face, expected[i].face);
                EXPECT_EQ(drawn.font.height, expected[i].height);
                EXPECT_EQ(drawn.font.width, expected[i].width);
                EXPECT_EQ(drawn.font.weight, expected[i].weight);
                const Size needed = canvas.MeasureText(drawn.text, drawn.font);
                // Each text must end within the client area on both axes, measured from where it
                // starts.
                EXPECT_LE(drawn.box.left + needed.width, client.right) << i;
                EXPECT_LE(drawn.box.top + needed.height, client.bottom) << i;
            }
        }
    }
    SetUiScale(1.0f);
}

// Members are made in declaration order: host refers into platform and mouse into host, so that
// order must stay.
struct OsdAppTest : test::AppFixture {
    std::unique_ptr<HeadlessPlatform> platform = PlatformAt(home);
    HeadlessWindowHost& host = platform->Host();
    VirtualMouse mouse{host};

    OsdAppTest()
    {
        platform->SetHidTransport(mouse);
        // A 1920 by 1040 screen whose work area is all of it, at 96 DPI; the display's expected
        // rect below follows from these numbers.
        host.SetScreen({1920, 1040}, {0, 0, 1920, 1040}, 96);
        WriteStartMode(u"0");
        mouse.Plug(DeviceIdentity::Cable);
    }
    // The button press arrives as a posted message: up to 5000 is waited for it, then the pending
    // work handles it so the display is up on return.
    void PressDpiButton()
    {
        mouse.PressDpiButton();
        ASSERT_TRUE(host.WaitForPosted(5000));
        host.ProcessPending();
    }
};

TEST_F(OsdAppTest, AChangeOnTheMouseShowsOneDisplayThatFadesAfterTheLastChange)
{
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        PressDpiButton();
        const COSDDialog* osd = dialog.OnScreenDisplay();
        ASSERT_NE(osd, nullptr);
        const WindowState state = host.GetWindowState(osd->Window());
        EXPECT_TRUE(state.visible);
        EXPECT_TRUE(state.topmost);
        EXPECT_EQ(state.opacity, 128);
        // 180 wide and 140 high in the work area's bottom-right corner: left 1740, top 900.
        EXPECT_EQ(state.rect, (Rect{1920 - 180, 1040 - 140, 1920, 1040}));
        EXPECT_EQ(osd->Texts(),
                  OsdTextsFor(TheSettings().CurrentProfile(), dialog.WorkingDpiLevel(), TheSensorDpiTable()));
        // A display in a window means no desktop notification is sent as well.
        EXPECT_TRUE(platform->GetShell().Notifications().empty());
        // A screen reader hears what it shows.
        const std::vector<AccessibleElement> shown = osd->AccessibleElements();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].name.find(osd->Texts().dpi), std::u16string::npos);
        const auto events = host.TakeAccessibleEvents();
        // The display raises an Alert event for its own window, so a screen reader announces it.
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const HeadlessWindowHost::AccessibleEvent& e) {
            return e.window == osd->Window() && e.change == AccessibleChange::Alert;
        }));

        host.Advance(1000);
        const WindowId first = osd->Window();
        PressDpiButton();
        // A second press 1000 later updates the same display and window rather than opening
        // another.
        ASSERT_EQ(dialog.OnScreenDisplay(), osd); // the same display, updated in place
        EXPECT_EQ(osd->Window(), first);
        // Counted from the second press, the display is still there after 1500 and gone after
        // 1800, its window destroyed, so the time runs from the last change.
        host.Advance(1500);
        EXPECT_NE(dialog.OnScreenDisplay(), nullptr);
        host.Advance(300);
        EXPECT_EQ(dialog.OnScreenDisplay(), nullptr);
        EXPECT_FALSE(host.IsWindow(first));
    });
}

// The main window's DPI page marks the level the mouse works at, found among the enabled levels,
// and follows the mouse's own DPI button.
TEST_F(OsdAppTest, TheDpiPageMarksTheActiveLevelAndFollowsTheMouse)
{
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        // Collects the indices of the DPI labels marked active, and checks that each label's
        // accessible selected state agrees with its mark.
        const auto activeLevels = [&dialog] {
            std::vector<int> levels;
            for (int k = 0; k < int(kDpiLevelCount); ++k) {
                const auto* label = dialog.FindControlAs<CDPIRadioButton>(MainControl::FirstDpiLabel + unsigned(k));
                AccessibleStates states;
                label->AddAccessibleStates(states);
                EXPECT_EQ(states.selected, label->active);
                if (label->active)
                    levels.push_back(k);
            }
            return levels;
        };
        // The mask is read once; the presses below change the working level, not which levels are
        // enabled.
        const std::uint8_t mask = TheSettings().CurrentProfile().DPIOffOnFlagValue;
        std::vector<int> seen;
        for (int press = 0; press < 4; ++press) {
            const std::vector<int> active = activeLevels();
            ASSERT_EQ(active.size(), 1u);
            // The mark sits on the level that the working ordinal maps to among the enabled
            // levels.
            EXPECT_EQ(active[0], LevelOfOrdinal(mask, dialog.WorkingDpiLevel()));
            EXPECT_TRUE((mask >> active[0]) & 1u) << "an enabled level";
            seen.push_back(active[0]);
            PressDpiButton();
        }
        // The first press moved the mark; four readings are taken in all, before each press.
        EXPECT_NE(seen[0], seen[1]) << "the mark moved with the button";
    });
}

TEST_F(OsdAppTest, WhereWindowsCannotBePlacedADesktopNotificationSaysIt)
{
    // With no way to place windows no display is made; each press sends a notification instead.
    host.SetCanPlaceWindows(false);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        std::vector<HeadlessNotification> expected;
        for (int press = 0; press < 2; ++press) {
            PressDpiButton();
            EXPECT_EQ(dialog.OnScreenDisplay(), nullptr);
            const OsdTexts texts =
                OsdTextsFor(TheSettings().CurrentProfile(), dialog.WorkingDpiLevel(), TheSensorDpiTable());
            // The level as the title, "<dpi> DPI · <rate>" as the body, and 1500 as the last
            // field.
            expected.push_back({texts.level, texts.dpi + u" DPI \u00B7 " + texts.polling, 1500});
        }
        EXPECT_EQ(platform->GetShell().Notifications(), expected);
        // The two presses gave different levels, so two identical notifications would mean the
        // second press was not reported.
        EXPECT_NE(expected[0], expected[1]);
    });
}

TEST_F(OsdAppTest, WithoutANotificationServiceTheDisplayShowsAsAWindowAfterAll)
{
    host.SetCanPlaceWindows(false);
    // With neither window placement nor a notification service, the display falls back to its
    // window.
    platform->GetShell().SetNotificationService(false);
    Run(*platform, [&](CTarvikDlg& dialog) {
        host.Advance(100);
        PressDpiButton();
        ASSERT_NE(dialog.OnScreenDisplay(), nullptr);
        EXPECT_TRUE(host.GetWindowState(dialog.OnScreenDisplay()->Window()).visible);
    });
}

TEST_F(OsdAppTest, EnterAndEscapeDoNothingInTheMainWindow)
{
    Run(*platform, [&](CTarvikDlg& dialog) {
        // Enter and Escape are reported as handled and A is not; the one modal run left shows that
        // neither key closed the main window.
        EXPECT_TRUE(host.KeyDown(dialog.Window(), VirtualKey::Return));
        EXPECT_TRUE(host.KeyDown(dialog.Window(), VirtualKey::Escape));
        EXPECT_FALSE(host.KeyDown(dialog.Window(), VirtualKey::LetterA));
        EXPECT_EQ(host.ActiveModalRuns(), 1);
    });
}

} // namespace
} // namespace tarvik
