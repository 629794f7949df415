/*
 * Starts the program headlessly at a chosen UI scale and sensor, then checks where the main window
 * places its controls and sections, how opening and closing the section headers moves the sections
 * below, how the lighting mode picks visible controls, and what the window paints. RunShown writes
 * a fresh configuration before each start, so every test begins with the default profile, the DPI
 * and lighting sections open and no password prompt. A control's place is only checked after a
 * snapshot, because painting is what lays the sections out. Clicks go through the host at a
 * control's centre, so the same path as a real pointer toggles headers and reruns the layout.
 */
#include "AppFixture.h"

#include "app/MainWindowIds.h"
#include "app/MainWindowLayout.h"
#include "support/TextRecordingCanvas.h"
#include "ui/UiScale.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CDPIValueShowControl.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CLinkButton.h"
#include "ui/controls/CRadioButton.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/CStaticImage.h"
#include "ui/controls/CTabControl.h"

#include <cstdlib>
#include <vector>

namespace tarvik {
namespace {

// Two sensor codes that give the two header layouts below: with kWideRangeSensor the lift-off
// header is enabled and stands between polling and debounce.
constexpr std::uint16_t kNarrowSensor = 0x3327;
constexpr std::uint16_t kWideRangeSensor = 0x3335;

struct MainWindowLayoutTest : test::AppFixture {
    // Starts the program with its window open, on a screen that gives the UI scale, and runs
    // `whileRunning` after the first paint.
    void RunShown(float scale, std::uint16_t sensor, const std::function<void(CTarvikDlg&, HeadlessWindowHost&)>& body)
    {
        // Clears settings from any earlier run in the same test, so the configuration written next
        // is the one the program reads on start-up.
        ResetSettingsStores();
        std::filesystem::create_directories(DataFolder() / "config");
        Configuration configuration;
        configuration.SetDefaults(DataFolder());
        // Turns the password off so start-up goes straight to the main window instead of a prompt.
        configuration.SetValue(ConfigKey::NeedPassword, u"0");
        configuration.SetHexCode(ConfigKey::Sensor, sensor);
        ASSERT_TRUE(WriteConfigurationFile(ConfigFile(), configuration));
        auto platform = PlatformAt(home);
        // Picks the screen size from which the program derives its UI scale; the assertion inside
        // Run checks the scale it actually chose.
        SetScreenForScale(platform->Host(), scale);
        Run(*platform, [&](CTarvikDlg& dialog) {
            ASSERT_EQ(UiScale(), scale);
            (void)platform->Host().Snapshot(dialog.Window());
            // The snapshot above paints once, which places the sections before the body looks at
            // any rectangle.
            body(dialog, platform->Host());
        });
    }
};

// Searches only the given list, so a control that FindControl would find elsewhere does not count;
// returns null when the id is not in that list.
CControlBase* InList(const CDlgBase& dialog, int list, unsigned id)
{
    for (const auto& control : dialog.List(list))
        if (control->Id() == id)
            return control.get();
    return nullptr;
}

// Integer division truncates, so a rectangle 21 wide from 82 gives 92.
Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void ClickControl(CTarvikDlg& dialog, HeadlessWindowHost& host, unsigned id)
{
    CControlBase* control = dialog.FindControl(id);
    ASSERT_NE(control, nullptr);
    // Moving the pointer first lets hover state settle as it would for a real click.
    host.MouseMove(dialog.Window(), Centre(control->GetRect()));
    // The snapshot after the click repaints, so sections toggled by the click have their new
    // places before the caller reads any top.
    host.Click(dialog.Window(), Centre(control->GetRect()));
    (void)host.Snapshot(dialog.Window());
}

// Device top of a control; at scale 1.0 also its design top.
int TopOf(const CTarvikDlg& dialog, unsigned id)
{
    return dialog.FindControl(id)->GetRect().top;
}

// Stored as a plain function pointer in ControlCase, so each row names the control class it
// expects.
template <typename T>
bool Is(const CControlBase* c)
{
    return dynamic_cast<const T*>(c) != nullptr;
}

// One expected control: its list (0 is the window's own list, the others hold section bodies), its
// rectangle in design units at scale 1.0, and whether it starts enabled.
struct ControlCase {
    const char* name;
    unsigned id;
    int list;
    bool (*hasClass)(const CControlBase*);
    Rect design;
    bool enabled;
};

const ControlCase kControlCases[] = {
    {"mouse picture", 3400, 0, Is<CStaticImage>, {457, 171, 672, 569}, true},
    {"battery gauge", 3406, 0, Is<CBattery>, {80, 433, 110, 494}, true},
    {"close", 2001, 0, Is<CImageButton>, {1092, 12, 1107, 27}, true},
    {"function box 8", 2020, 0, Is<CComboButton>, {82, 285, 244, 306}, true},
    {"ninth function box", 2021, 0, Is<CComboButton>, {82, 314, 244, 335}, false},
    {"last profile tab", 2053, 0, Is<CTabControl>, {50, 580, 212, 601}, false},
    {"third add button", 2070, 0, Is<CImageButton>, {42, 634, 88, 654}, false},
    {"DPI header", 3001, 0, Is<CCheckButton>, {846, 37, 1108, 62}, true},
    {"lighting header", 3002, 0, Is<CCheckButton>, {846, 263, 1108, 288}, true},
    // Enabled only when the build names a web address.
    {"link", 3503, 0, Is<CLinkButton>, {463, 660, 663, 678}, kMakerWebAddress[0] != u'\0'},
    {"sixth DPI check", 3265, 1, Is<CCheckButton>, {1061, 226, 1072, 237}, true},
    {"eighth DPI bar", 3307, 1, Is<CDPIValueShowControl>, {1135, 75, 1142, 207}, false},
    {"lighting mode combo", 3120, 2, Is<CComboButton>, {886, 299, 1075, 324}, true},
    {"eighth colour slot", 3187, 2, Is<CColorSelectCheckButton>, {1070, 422, 1091, 442}, true},
    {"1000 Hz", 3033, 4, Is<CRadioButton>, {977, 518, 1049, 590}, true},
    {"debounce slider", 3530, 6, Is<CSliderControl>, {888, 565, 1033, 578}, true},
    {"mouse settings button", 3330, 3, Is<CImageButton>, {866, 588, 1081, 633}, true},
};

// Each case runs at scale 1.0 and 1.5 in a fresh start, and the expected rectangle is the design
// rectangle passed through ScaledRect.
TEST_F(MainWindowLayoutTest, EveryControlStandsInItsListAtItsScaledPlace)
{
    for (const float scale : {1.0f, 1.5f}) {
        RunShown(scale, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost&) {
            for (const ControlCase& c : kControlCases) {
                SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
                CControlBase* control = InList(dialog, c.list, c.id);
                ASSERT_NE(control, nullptr);
                EXPECT_TRUE(c.hasClass(control));
                const Rect expected = ScaledRect(c.design.left, c.design.top, c.design.right, c.design.bottom);
                EXPECT_EQ(control->GetRect(), expected);
                EXPECT_EQ(control->IsEnabled(), c.enabled);
            }
        });
    }
}

// At 1.5 the design rectangle {846, 37, 1108, 62} gives 1269, 55.5, 1662 and 93; the top 55.5 is
// cut to 55, not rounded to 56.
TEST_F(MainWindowLayoutTest, TheDpiHeaderScalesByTruncation)
{
    RunShown(1.5f, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost&) {
        EXPECT_EQ(dialog.FindControl(MainControl::DpiHeader)->GetRect(), (Rect{1269, 55, 1662, 93}));
    });
}

// Closed headers stand 30 apart, and the open DPI section puts lighting 226 below it. The
// wide-range sensor inserts the lift-off header at 503 and pushes debounce and pointer down by 30.
TEST_F(MainWindowLayoutTest, SectionHeadersFollowTheSensorsWideRangeFlag)
{
    using namespace MainControl;
    struct Case {
        const char* name;
        std::uint16_t sensor;
        std::vector<std::pair<unsigned, int>> tops;
        bool liftOffEnabled;
    } const cases[] = {
        {"narrow", kNarrowSensor,
         {{DpiHeader, 37}, {LightingHeader, 263}, {PollingHeader, 473}, {DebounceHeader, 503}, {PointerHeader, 533}},
         false},
        {"wide range", kWideRangeSensor,
         {{DpiHeader, 37}, {LightingHeader, 263}, {PollingHeader, 473}, {LiftOffHeader, 503}, {DebounceHeader, 533},
          {PointerHeader, 563}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunShown(1.0f, c.sensor, [&](CTarvikDlg& dialog, HeadlessWindowHost&) {
            for (const auto& [header, top] : c.tops)
                EXPECT_EQ(TopOf(dialog, header), top) << header;
            EXPECT_EQ(dialog.FindControl(LiftOffHeader)->IsEnabled(), c.liftOffEnabled);
            // DPI and lighting start open and the other sections start closed, judged by the first
            // control of each body list.
            for (int list : {MainList::Dpi, MainList::Lighting})
                EXPECT_TRUE(dialog.List(list).front()->IsVisible()) << list;
            for (int list : {MainList::Pointer, MainList::Polling, MainList::LiftOff, MainList::Debounce})
                EXPECT_FALSE(dialog.List(list).front()->IsVisible()) << list;
        });
    }
}

// Lighting starts at 263 with DPI open. Opening polling closes lighting, so polling moves up to
// 263 + 30 = 293. Its body begins 20 below the header's bottom at 318, and it is 180 high, so
// debounce lands at 293 + 30 + 180.
TEST_F(MainWindowLayoutTest, OpeningPollingRateClosesLightingAndMovesTheSectionsBelow)
{
    using namespace MainControl;
    RunShown(1.0f, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        ClickControl(dialog, host, PollingHeader);
        EXPECT_EQ(TopOf(dialog, PollingHeader), 293);
        EXPECT_EQ(InList(dialog, MainList::Polling, 3030)->GetRect().top, 318 + 20);
        EXPECT_TRUE(InList(dialog, MainList::Polling, 3030)->IsVisible());
        EXPECT_FALSE(InList(dialog, MainList::Lighting, 3120)->IsVisible());
        EXPECT_EQ(TopOf(dialog, DebounceHeader), 293 + 30 + 180);

        // Closing it again hides only its own body.
        ClickControl(dialog, host, PollingHeader);
        EXPECT_FALSE(InList(dialog, MainList::Polling, 3030)->IsVisible());
        EXPECT_TRUE(InList(dialog, MainList::Dpi, 3260)->IsVisible());
        EXPECT_EQ(TopOf(dialog, PollingHeader), 293);
        EXPECT_EQ(TopOf(dialog, DebounceHeader), 323);
    });
}

// Lighting closes, so lift-off sits below two closed headers: 263 + 30 + 30 = 323. Its body
// control sits 27 below the header's bottom (323 + 25), and its body is 85 high, which puts
// debounce at 323 + 30 + 85.
TEST_F(MainWindowLayoutTest, TheLiftOffSectionOpensWithAWideRangeSensor)
{
    using namespace MainControl;
    RunShown(1.0f, kWideRangeSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        ClickControl(dialog, host, LiftOffHeader); // DPI is its first open partner: lighting closes
        EXPECT_EQ(TopOf(dialog, LiftOffHeader), 323);
        EXPECT_EQ(InList(dialog, MainList::LiftOff, 3510)->GetRect().top, 323 + 25 + 27);
        EXPECT_TRUE(InList(dialog, MainList::LiftOff, 3510)->IsVisible());
        EXPECT_FALSE(InList(dialog, MainList::Lighting, 3120)->IsVisible());
        EXPECT_EQ(TopOf(dialog, DebounceHeader), 323 + 30 + 85);
    });
}

// Both sections that start open are clicked shut, so every header, lift-off included, stands at 37
// plus 30 for each header above it.
TEST_F(MainWindowLayoutTest, WithEverySectionClosedTheHeadersStandThirtyApart)
{
    using namespace MainControl;
    RunShown(1.0f, kWideRangeSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        ClickControl(dialog, host, DpiHeader);
        ClickControl(dialog, host, LightingHeader);
        for (int i = 0; i < kSectionCount; ++i)
            EXPECT_EQ(TopOf(dialog, kSections[std::size_t(i)].header), 37 + 30 * i) << i;
    });
}

TEST_F(MainWindowLayoutTest, OpeningFollowsThePartnerRule)
{
    using namespace MainControl;
    // A header's checked state is what marks its section as open.
    auto checked = [](CTarvikDlg& dialog, unsigned id) {
        return dynamic_cast<CCheckButton*>(dialog.FindControl(id))->IsChecked();
    };
    RunShown(1.0f, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        // Without an open partner nothing else closes: debounce joins pointer and DPI.
        ClickControl(dialog, host, LightingHeader); // DPI alone open
        ClickControl(dialog, host, PointerHeader);  // partner DPI: others close
        ClickControl(dialog, host, DpiHeader);      // DPI closes; pointer stays
        ClickControl(dialog, host, DebounceHeader); // no partner open
        ClickControl(dialog, host, DpiHeader);      // no partner open either: all three stay
        EXPECT_TRUE(checked(dialog, DpiHeader));
        EXPECT_TRUE(checked(dialog, DebounceHeader));
        EXPECT_TRUE(checked(dialog, PointerHeader));
        // Opening lighting keeps DPI, its first open partner, and closes everything after it.
        ClickControl(dialog, host, LightingHeader);
        EXPECT_TRUE(checked(dialog, DpiHeader));
        EXPECT_TRUE(checked(dialog, LightingHeader));
        EXPECT_FALSE(checked(dialog, DebounceHeader));
        EXPECT_FALSE(checked(dialog, PointerHeader));
        EXPECT_FALSE(InList(dialog, MainList::Pointer, 3330)->IsVisible());
    });
}

// After DPI closes, lighting moves from 263 to 67, so a lighting slider 92 below its header must
// move to 159. The drag then proves the slider's thumb moved with it, since a press at the thumb's
// new centre starts dragging.
TEST_F(MainWindowLayoutTest, ClosingDpiMovesTheLightingSlidersAndTheirThumbs)
{
    using namespace MainControl;
    RunShown(1.0f, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        // Lighting mode 4 is written into the current profile before the relayout that DPI's
        // closing triggers.
        TheSettings().CurrentProfile().Lighting1ModeValue[0] = 4;
        ClickControl(dialog, host, DpiHeader);
        EXPECT_EQ(TopOf(dialog, LightingHeader), 67);
        auto* slider = dynamic_cast<CSliderControl*>(InList(dialog, MainList::Lighting, 3200));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->GetRect().top, 92 + 67);
        EXPECT_TRUE(slider->IsVisible());
        const Point thumb = Centre(slider->ThumbRect());
        EXPECT_GE(thumb.y, slider->GetRect().top);
        host.MouseMove(dialog.Window(), thumb);
        host.MouseDown(dialog.Window(), thumb);
        EXPECT_TRUE(slider->Dragging());
        host.MouseUp(dialog.Window(), thumb);
    });
}

// All cases share one running window, so each starts from the visibility the previous case left.
// The close and reopen below applies the newly written mode.
TEST_F(MainWindowLayoutTest, LightingControlsFollowTheMode)
{
    struct Case {
        int mode;
        std::vector<unsigned> shown;
        std::vector<unsigned> hidden;
    } const cases[] = {
        {0, {3120}, {3162, 3163, 3200, 3220, 3161, 3180, 3164, 3240}},
        {1, {3120, 3163, 3190, 3200, 3210, 3164, 3240, 3250}, {3161, 3180, 3220}},
        {3, {3162, 3191, 3220, 3230, 3161, 3180}, {3181, 3200, 3164}},
        {6, {3161, 3180, 3187}, {3200, 3220, 3163}},
        {7, {3163, 3200, 3180, 3181}, {3182, 3187}},
    };
    RunShown(1.0f, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            TheSettings().CurrentProfile().Lighting1ModeValue[0] = std::uint8_t(c.mode);
            ClickControl(dialog, host, MainControl::LightingHeader); // close
            ClickControl(dialog, host, MainControl::LightingHeader); // open: the mode rule runs
            for (unsigned id : c.shown)
                EXPECT_TRUE(InList(dialog, MainList::Lighting, id)->IsVisible()) << id;
            for (unsigned id : c.hidden)
                EXPECT_FALSE(InList(dialog, MainList::Lighting, id)->IsVisible()) << id;
        }
    });
}

// A long key combination in a function box stops short of the drop arrow with "...", and a screen
// reader still hears it whole.
TEST_F(MainWindowLayoutTest, ALongCaptionInAFunctionBoxStaysOffItsArrow)
{
    // Runs at scale 1.0 and 2.0, so the arrow width checked below is scaled too.
    for (const float scale : {1.0f, 2.0f}) {
        RunShown(scale, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost&) {
            auto* box = dialog.FindControlAs<CComboButton>(MainControl::FirstFunctionBox);
            ASSERT_NE(box, nullptr);
            const std::u16string combination = u"Ctrl+Shift+Alt+Win+Page Down";
            box->SetText(combination);
            const Rect rect = box->GetRect();
            // The canvas reaches one past the control's right and bottom edges, so the box can
            // draw at its own window coordinates.
            auto canvas = dialog.GetPlatform().GetGraphics().CreateCanvas({rect.right + 1, rect.bottom + 1});
            test::TextRecordingCanvas recording(*canvas);
            box->Draw(recording, rect);
            // The recording canvas keeps each text draw; the box must draw its caption exactly
            // once.
            ASSERT_EQ(recording.texts.size(), 1u);
            const Rect drawn = recording.texts[0].box;
            // The drop arrow takes 20 design units, so the caption box must stay at least that far
            // from both sides.
            const int arrow = Scaled(20);
            EXPECT_LE(drawn.right, rect.right - arrow);
            EXPECT_GE(drawn.left, rect.left + arrow) << "a centred caption stays centred";
            EXPECT_NE(recording.texts[0].format & TextFormat::WordEllipsis, 0u);
            EXPECT_EQ(box->AccessibleValue(), combination);
        });
    }
}

// The compared area is the mouse picture's design rectangle {457, 171, 672, 569} as left, top,
// width 215 and height 398.
TEST_F(MainWindowLayoutTest, PointingAtAFunctionBoxMarksItsButtonOnTheMouse)
{
    RunShown(1.0f, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
        const QRect mouseArea(457, 171, 215, 398);
        const QImage bare = host.Snapshot(dialog.Window()).copy(mouseArea);
        const Point box1 = Centre(dialog.FindControl(2013)->GetRect());
        host.MouseMove(dialog.Window(), box1);
        // The function box with id 2013 marks button 1, and its marker changes the pixels of the
        // mouse picture.
        EXPECT_EQ(dialog.MarkedButton(), 1);
        const QImage marked = host.Snapshot(dialog.Window());
        EXPECT_NE(marked.copy(mouseArea), bare);

        // Moving away first clears the mark, so the next move starts from an unmarked window.
        host.MouseMove(dialog.Window(), {700, 700});
        host.MouseMove(dialog.Window(), Centre(dialog.FindControl(2020)->GetRect()));
        EXPECT_EQ(dialog.MarkedButton(), 8);
        EXPECT_EQ(host.Snapshot(dialog.Window()).copy(mouseArea), bare); // no marker for button 8

        // Leaving a box clears the mark back to 0 and restores the bare picture.
        host.MouseMove(dialog.Window(), box1);
        host.MouseMove(dialog.Window(), {700, 700});
        EXPECT_EQ(dialog.MarkedButton(), 0);
        EXPECT_EQ(host.Snapshot(dialog.Window()).copy(mouseArea), bare);
    });
}

// The window must be Scaled(1127) by Scaled(740) device pixels, and its painted controls must
// differ from the bare frame at more than a tenth of the sample points.
TEST_F(MainWindowLayoutTest, TheWindowPaintsItsPanelsAndControlsAtEveryScale)
{
    for (const float scale : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        RunShown(scale, kNarrowSensor, [&](CTarvikDlg& dialog, HeadlessWindowHost& host) {
            const QImage shot = host.Snapshot(dialog.Window());
            ASSERT_EQ(shot.size(), QSize(Scaled(1127), Scaled(740)));
            // The frame alone, as the window drew it before it had a layout.
            const std::unique_ptr<Image> frame = dialog.GetPlatform().GetGraphics().LoadBitmapResource(364);
            int differing = 0;
            int samples = 0;
            // Samples every 10 design units, which gives 74 rows by 113 columns; each point is
            // mapped to device pixels in the shot and proportionally into the frame bitmap's own
            // size.
            for (int y = 0; y < 740; y += 10)
                for (int x = 0; x < 1127; x += 10, ++samples) {
                    const QRgb drawn = shot.pixel(Scaled(x), Scaled(y));
                    const ColorRef bare = frame->Pixel({x * frame->Width() / 1127, y * frame->Height() / 740});
                    const ColorRef drawnRef = Rgb(qRed(drawn), qGreen(drawn), qBlue(drawn));
                    differing += drawnRef != bare;
                }
            EXPECT_GT(differing, samples / 10);
            // Set TARVIK_LAYOUT_SNAPSHOT to a file path to save the scale 1.0 picture for
            // inspection.
            if (const char* path = std::getenv("TARVIK_LAYOUT_SNAPSHOT"); path && scale == 1.0f) {
                EXPECT_TRUE(host.SaveSnapshot(dialog.Window(), path));
            }
        });
    }
}

} // namespace
} // namespace tarvik
