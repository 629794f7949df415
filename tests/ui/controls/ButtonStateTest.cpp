// The mouse rule every button-like control shares: hover follows the pointer, a press inside
// reports event 1, a release inside completes the click, a release outside only resets the state,
// and a locked control does nothing at all.

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CDPIRadioButton.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CLinkButton.h"
#include "ui/controls/CRadioButton.h"
#include "ui/controls/CStaticImage.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/CTabControl.h"
#include "ui/controls/SelectionWords.h"

#include <functional>
#include <string>

namespace tarvik::test {
namespace {

// kRect spans x 20 to 100 and y 20 to 44, so kInside (40, 30) falls within it and kOutside (200,
// 200) falls well clear of it.
constexpr Rect kRect{20, 20, 100, 44};
constexpr Point kInside{40, 30};
constexpr Point kOutside{200, 200};
// The combo button takes this message number as its first argument, and its expected click carries
// it as the message with the control id as wParam, unlike the other cases, whose click message is
// their id.
constexpr std::uint32_t kComboMessage = 1028;

// One row per control type: make builds the control on the fixture with the given locked flag and
// returns it as the shared button base, id is the message every press report must carry, and click
// is the whole notification expected once a release completes the click.
struct ClickableCase {
    std::string name;
    std::function<CButtonBase&(ControlFixture&, int locked)> make;
    unsigned id;
    Notification click;
};
// Prints only the case name, so a failing parameterised test names its control.
std::ostream& operator<<(std::ostream& out, const ClickableCase& c) { return out << c.name; }

// Gives each instantiated test the case name as its suffix, so names must be unique and valid as
// test identifiers.
std::string CaseName(const ::testing::TestParamInfo<ClickableCase>& info) { return info.param.name; }

// Each row's id must agree with the reports its control sends, since the tests compare against it;
// the link button takes no id argument, yet its reports are expected under 3503.
const ClickableCase kClickables[] = {
    {"ImageButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         // The image button is the one case whose click report repeats its id as wParam; it gets
         // the normal test skin before the tests use it.
         auto& b = f.Add<CImageButton>(2045u, kRect, u"OK", TextFormat::Center, 1, 1, locked);
         (void)b.SetNormalImage(kNormalSkin);
         return b;
     },
     2045,
     {2045, 2045, ControlEvent::Click}},
    {"CheckButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CCheckButton>(3501u, kRect, u"", TextFormat::Left, 1, 1, locked);
     },
     3501,
     {3501, 0, ControlEvent::Click}},
    {"RadioButton",
     [](ControlFixture& f, int locked) -> CButtonBase& { return f.Add<CRadioButton>(3030u, kRect, u"", 1, 1, locked); },
     3030,
     {3030, 0, ControlEvent::Click}},
    {"DpiRadioButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CDPIRadioButton>(3291u, kRect, u"", 1, 1, locked);
     },
     3291,
     {3291, 0, ControlEvent::Click}},
    {"ColorSelectButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CColorSelectButton>(3270u, kRect, kRect, u"", 1, 1, locked);
     },
     3270,
     {3270, 0, ControlEvent::Click}},
    {"ColorSelectCheckButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CColorSelectCheckButton>(3180u, kRect, u"", 1, 1, locked);
     },
     3180,
     {3180, 0, ControlEvent::Click}},
    {"ComboButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CComboButton>(kComboMessage, 2013u, kRect, u"Left", TextFormat::Center, 1, 1, locked);
     },
     2013,
     {kComboMessage, 2013, ControlEvent::Click}},
    {"LinkButton",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CLinkButton>(kRect, u"www", TextFormat::Center, 1, 1, locked);
     },
     3503,
     {3503, 0, ControlEvent::Click}},
    {"TabControl",
     [](ControlFixture& f, int locked) -> CButtonBase& {
         return f.Add<CTabControl>(2050u, kRect, u"Profile", TextFormat::Left, 1, 1, locked);
     },
     2050,
     {2050, 0, ControlEvent::Click}},
};

// Every TEST_P below runs once for each row of kClickables, with the row reachable through
// GetParam().
struct CommonMouseRule : ControlFixture, ::testing::WithParamInterface<ClickableCase> {
    // Press and click reports only: the hover reports of combos and links are another matter.
    Notifications PressesAndClicks()
    {
        // Drains all recorded notifications and keeps press and click reports in their original
        // order, so the comparisons check exact sequences.
        Notifications kept;
        for (const Notification& n : TakeNotifications())
            if (n.lParam == ControlEvent::Press || n.lParam == ControlEvent::Click)
                kept.push_back(n);
        return kept;
    }
};

TEST_P(CommonMouseRule, HoverFollowsThePointer)
{
    CButtonBase& control = GetParam().make(*this, 0);
    // No button is held here, so hover must come and go with the pointer alone.
    MoveTo(kInside);
    EXPECT_EQ(control.State(), ButtonState::Hover);
    MoveTo(kOutside);
    EXPECT_EQ(control.State(), ButtonState::Normal);
}

TEST_P(CommonMouseRule, AClickInsideReportsPressThenClickAndEndsInHover)
{
    CButtonBase& control = GetParam().make(*this, 0);
    MoveTo(kInside);
    Press(kInside);
    // The state between press and release must be Pressed before the release turns it into Hover.
    EXPECT_EQ(control.State(), ButtonState::Pressed);
    Release(kInside);
    // Every press report is {id, 0, Press} whatever the control; only the click report differs per
    // case.
    EXPECT_EQ(PressesAndClicks(), (Notifications{{GetParam().id, 0, ControlEvent::Press}, GetParam().click}));
    EXPECT_EQ(control.State(), ButtonState::Hover);
}

TEST_P(CommonMouseRule, AReleaseOutsideReportsOnlyThePressAndEndsNormal)
{
    CButtonBase& control = GetParam().make(*this, 0);
    MoveTo(kInside);
    Press(kInside);
    // This move happens while pressed, which a pressed control ignores, so the release outside
    // alone must reset the state to Normal without a click report.
    MoveTo(kOutside);
    Release(kOutside);
    EXPECT_EQ(PressesAndClicks(), (Notifications{{GetParam().id, 0, ControlEvent::Press}}));
    EXPECT_EQ(control.State(), ButtonState::Normal);
}

TEST_P(CommonMouseRule, APressedControlIgnoresMovesUntilTheRelease)
{
    CButtonBase& control = GetParam().make(*this, 0);
    // Calls the handlers directly, bypassing the host: true means the press was taken, false means
    // the move was ignored, so the state stays Pressed although the pointer is outside.
    EXPECT_TRUE(control.OnLButtonDown(MouseFlags::LeftButton, kInside));
    EXPECT_FALSE(control.OnMouseMove(MouseFlags::LeftButton, kOutside));
    EXPECT_EQ(control.State(), ButtonState::Pressed);
}

TEST_P(CommonMouseRule, ALockedControlNeverChangesStateOrReports)
{
    // Builds the control locked, so every input below must be absorbed.
    CButtonBase& control = GetParam().make(*this, 1);
    // Combines the three shared selection words into one value, so a radio, DPI or tab selection
    // made by a locked control shows up as a difference at the end.
    const unsigned before = RadioSelectionMask() | DpiLevelMask() | unsigned(SelectedProfileTab());
    MoveTo(kInside);
    Click(kInside);
    // Double and right clicks are sent as well, covering mouse paths beyond move, press and
    // release.
    Host().DoubleClick(Window(), kInside);
    Host().RightClick(Window(), kInside);
    MoveTo(kOutside);
    EXPECT_EQ(control.State(), ButtonState::Normal);
    EXPECT_EQ(TakeNotifications(), Notifications{});
    EXPECT_EQ(RadioSelectionMask() | DpiLevelMask() | unsigned(SelectedProfileTab()), before);
}

// Runs the five tests above for each of the nine rows.
INSTANTIATE_TEST_SUITE_P(EveryButton, CommonMouseRule, ::testing::ValuesIn(kClickables), CaseName);

using StaticControls = ControlFixture;

TEST_F(StaticControls, AreLockedAndNeverReport)
{
    auto& image = Add<CStaticImage>(3400u, kRect);
    (void)image.SetImage(kNormalSkin);
    auto& label = Add<CStaticText>(3402u, Rect{20, 50, 100, 70}, kNormalTextColor, TextFormat::Left, u"Label");
    // Static controls come out of construction already locked, with no locked argument given.
    EXPECT_NE(image.locked, 0);
    EXPECT_NE(label.locked, 0);
    // kInside hits the image and (40, 60) hits the label's rectangle (x 20 to 100, y 50 to 70), so
    // both controls see a move and a click.
    for (Point p : {kInside, Point{40, 60}}) {
        MoveTo(p);
        Click(p);
    }
    EXPECT_EQ(image.State(), ButtonState::Normal);
    EXPECT_EQ(TakeNotifications(), Notifications{});
}

} // namespace
} // namespace tarvik::test
