// Radio buttons, DPI level selectors and profile tabs keep their choice in the process-wide
// selection words, before they report the click, and draw from them.

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/controls/CDPIRadioButton.h"
#include "ui/controls/CRadioButton.h"
#include "ui/controls/CTabControl.h"
#include "ui/controls/RadioGroups.h"
#include "ui/controls/SelectionWords.h"

#include <string>

namespace tarvik::test {
namespace {

// Radio buttons, DPI level selectors and profile tabs write their choice into process-wide words,
// reached through RadioSelectionMask, DpiLevelMask and SelectedProfileTab, which return assignable
// references. Each test sets the word, clicks, and then checks the new value both after the click
// and from inside the dialog's handler while Click is being reported, which shows the word is
// written before the report. A radio button changes only the bits of its own group, a DPI selector
// sets the low bits up to its level, and a profile tab stores its slot. The drawing tests then
// check that each control picks its picture from these words and from the hover state.
constexpr Rect kRect{20, 20, 60, 40};

struct RadioCase {
    std::string name;
    std::uint32_t maskBefore;
    unsigned clicked;
    std::uint32_t maskAfter;
};
// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const RadioCase& c) { return out << c.name; }

// Gives each instance its case name, which gtest only takes when it is made of letters, digits and
// underscores.
std::string CaseName(const ::testing::TestParamInfo<RadioCase>& info) { return info.param.name; }

const RadioCase kRadioCases[] = {
    // Other groups' choices (A, D, G) stay as they are.
    {"PollingRate250After125", 0x10000 | 0x1 | 0x800 | 0x200000, 3031, 0x20000 | 0x1 | 0x800 | 0x200000},
    {"LastOfGroupAAfterFirst", 0x1 | 0x10000, 2085, 0x40 | 0x10000},
    {"GroupBFromNothing", 0, 2009, 0x80},
    {"GroupGSwitches", 0x200000 | 0x4000, 3510, 0x100000 | 0x4000},
    {"ClickingTheSelectedOneKeepsIt", 0x40000, 3032, 0x40000},
    {"AnIdOutsideEveryGroupChangesNothing", 0x12345, 4000, 0x12345},
};

struct RadioClick : ControlFixture, ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioClick, SelectsInItsGroupOnlyAndThenReports)
{
    const RadioCase& c = GetParam();
    // Writes the global word straight through the reference it returns, so each case starts from
    // its own mask.
    RadioSelectionMask() = c.maskBefore;
    Add<CRadioButton>(c.clicked, kRect);
    std::uint32_t maskSeenByHandler = 0;
    // Copies the mask while Click is being reported, to prove the word already holds the new
    // choice.
    dialog->handler = [&](const Notification& n) {
        if (n.lParam == ControlEvent::Click)
            maskSeenByHandler = RadioSelectionMask();
    };
    Click(Centre(kRect));
    EXPECT_EQ(RadioSelectionMask(), c.maskAfter);
    EXPECT_EQ(maskSeenByHandler, c.maskAfter);
    // Only the last notification is pinned, because the hover and press may send others first.
    EXPECT_EQ(TakeNotifications().back(), (Notification{c.clicked, 0, ControlEvent::Click}));
}

INSTANTIATE_TEST_SUITE_P(Groups, RadioClick, ::testing::ValuesIn(kRadioCases), CaseName);

using RadioLooks = ControlFixture;

TEST_F(RadioLooks, OnlyTheSelectedMemberDrawsChecked)
{
    // 3030 and 3031 share the group whose bits start at 0x10000, so clicking 3031 unselects 3030.
    auto& r125 = Add<CRadioButton>(3030u, kRect);
    auto& r250 = Add<CRadioButton>(3031u, kRect.Translated(50, 0));
    for (CRadioButton* r : {&r125, &r250}) {
        (void)r->SetNormalImage(kNormalSkin);
        (void)r->SetHoverImage(kHoverSkin);
        (void)r->SetCheckedImage(kDownSkin);
    }
    RadioSelectionMask() = 0x10000;
    Click(Centre(r250.GetRect()));
    // Moving away ends the hover, so only the checked picture or the normal one is left to see.
    MoveTo({300, 250});
    EXPECT_EQ(Drawn(r125)->Pixel(Corner(r125.GetRect())), kNormalSkinColor);
    EXPECT_EQ(Drawn(r250)->Pixel(Corner(r250.GetRect())), kDownSkinColor);
    MoveTo(Centre(r125.GetRect()));
    // An unselected member still shows its hover picture under the pointer.
    EXPECT_EQ(Drawn(r125)->Pixel(Corner(r125.GetRect())), kHoverSkinColor);
}

// Selector k of eight in a row; clicking one selects it and every lower level.
struct DpiLevels : ControlFixture, ::testing::WithParamInterface<int> {
    // Pointers kept so a test can reach a selector by its level.
    std::vector<CDPIRadioButton*> selectors;
    DpiLevels()
    {
        for (int k = 0; k < 8; ++k) {
            // Ids run from FirstDpiLevel, and the 36 × 24 selectors sit 40 pixels apart starting
            // at x 10.
            auto& s =
                Add<CDPIRadioButton>(ControlId::FirstDpiLevel + unsigned(k), Rect::FromXywh(10 + 40 * k, 50, 36, 24));
            (void)s.SetNormalImage(kNormalSkin);
            (void)s.SetHoverImage(kHoverSkin);
            (void)s.SetSelectedImage(kDownSkin);
            selectors.push_back(&s);
        }
    }
};

TEST_P(DpiLevels, ClickSetsTheLowestBitsUpToItsLevelAndKeepsTheHigherBytes)
{
    const int level = GetParam();
    DpiLevelMask() = 0xABCD00FF;
    std::uint32_t maskSeenByHandler = 0;
    dialog->handler = [&](const Notification& n) {
        if (n.lParam == ControlEvent::Click)
            maskSeenByHandler = DpiLevelMask();
    };
    Click(Centre(selectors[std::size_t(level)]->GetRect()));
    MoveTo({300, 250});
    // (2 << level) − 1 sets the bits 0..level, e.g. level 3 gives 0xABCD000F, and the low byte's
    // old 0xFF is replaced, not merged.
    EXPECT_EQ(DpiLevelMask(), 0xABCD0000u | ((2u << level) - 1));
    EXPECT_EQ(maskSeenByHandler, DpiLevelMask());
    EXPECT_EQ(TakeNotifications().back(),
              (Notification{ControlId::FirstDpiLevel + unsigned(level), 0, ControlEvent::Click}));
    for (int k = 0; k < 8; ++k) {
        CDPIRadioButton& s = *selectors[std::size_t(k)];
        // Every selector at or below the clicked level draws selected, and every higher one draws
        // normal.
        EXPECT_EQ(Drawn(s)->Pixel({s.GetRect().left + 1, s.GetRect().bottom - 2}),
                  k <= level ? kDownSkinColor : kNormalSkinColor)
            << "selector " << k;
    }
}

// Levels 0 to 7, one per selector.
INSTANTIATE_TEST_SUITE_P(EveryLevel, DpiLevels, ::testing::Range(0, 8));

TEST_F(DpiLevels, TheLabelShowsFiftyTimesTheValueInTheTopBand)
{
    CDPIRadioButton& s = *selectors[0];
    // A value of 3 is shown as 150, fifty per unit.
    s.value = 3;
    const auto canvas = Drawn(s);
    const Rect r = s.GetRect();
    // The label is drawn only in the top kDpiLabelDesignHeight rows; the rest stays the normal
    // picture.
    const int band = r.top + kDpiLabelDesignHeight;
    int first = r.right;
    int last = r.left - 1;
    for (int y = r.top; y < band; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (canvas->Pixel({x, y}) != kNormalSkinColor) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    const int labelWidth = canvas->MeasureText(u"150", s.Font()).width;
    // The drawn label's width is allowed 3 pixels of difference from the measured text.
    EXPECT_NEAR(last - first + 1, labelWidth, 3);
    EXPECT_TRUE(AllOfColor(*canvas, Rect{r.left, band, r.right, r.bottom}, kNormalSkinColor));
}

struct TabCase {
    unsigned id;
    int slot;
};
std::ostream& operator<<(std::ostream& out, const TabCase& c) { return out << "tab " << c.id; }

struct ProfileTabClick : ControlFixture, ::testing::WithParamInterface<TabCase> {};

TEST_P(ProfileTabClick, StoresItsSlotBeforeReporting)
{
    // Starting from slot 1 means the 2050 case checks that a tab stores its slot even when it is
    // already selected.
    SelectedProfileTab() = 1;
    Add<CTabControl>(GetParam().id, kRect, u"Profile", TextFormat::Left);
    int slotSeenByHandler = -1;
    dialog->handler = [&](const Notification& n) {
        if (n.lParam == ControlEvent::Click)
            slotSeenByHandler = SelectedProfileTab();
    };
    Click(Centre(kRect));
    EXPECT_EQ(SelectedProfileTab(), GetParam().slot);
    EXPECT_EQ(slotSeenByHandler, GetParam().slot);
    EXPECT_EQ(TakeNotifications().back(), (Notification{GetParam().id, 0, ControlEvent::Click}));
}

// Ids 2049 to 2053 map to slots 0 to 4.
INSTANTIATE_TEST_SUITE_P(FiveSlots, ProfileTabClick,
                         ::testing::Values(TabCase{2049, 0}, TabCase{2050, 1}, TabCase{2051, 2}, TabCase{2052, 3},
                                           TabCase{2053, 4}));

struct TabLooks : ControlFixture {
    // Adds a tab with no caption and all four pictures, so only the picture decides the colour at
    // its corner.
    CTabControl& Tab(unsigned id, const Rect& r)
    {
        auto& t = Add<CTabControl>(id, r, u"", TextFormat::Left);
        (void)t.SetNormalImage(kNormalSkin);
        (void)t.SetHoverImage(kHoverSkin);
        (void)t.SetSelectedImage(kDownSkin);
        (void)t.SetSelectedHoverImage(kDownHoverSkin);
        return t;
    }
};

TEST_F(TabLooks, AnotherTabKeepsTheSelectionWord)
{
    SelectedProfileTab() = 2;
    // Id 2040 is not one of the five profile tabs, so a click reports but leaves the word at 2.
    Add<CTabControl>(2040u, kRect, u"Other", TextFormat::Left);
    Click(Centre(kRect));
    EXPECT_EQ(SelectedProfileTab(), 2);
    EXPECT_EQ(TakeNotifications().back(), (Notification{2040, 0, ControlEvent::Click}));
}

TEST_F(TabLooks, TheSelectedTabDrawsSelectedAndSelectedHover)
{
    auto& selected = Tab(2052, kRect);
    auto& other = Tab(2051, kRect.Translated(0, 40));
    // Slot 3 belongs to id 2052, so that tab draws selected without any click.
    SelectedProfileTab() = 3;
    EXPECT_EQ(selected.Look(), 2);
    EXPECT_EQ(Drawn(selected)->Pixel(Corner(selected.GetRect())), kDownSkinColor);
    MoveTo(Centre(selected.GetRect()));
    // Look 3, selected and hovered, then back to 2 while pressed.
    EXPECT_EQ(selected.Look(), 3);
    EXPECT_EQ(Drawn(selected)->Pixel(Corner(selected.GetRect())), kDownHoverSkinColor);
    Press(Centre(selected.GetRect()));
    EXPECT_EQ(selected.Look(), 2);
    Release(Centre(selected.GetRect()));
    EXPECT_EQ(Drawn(other)->Pixel(Corner(other.GetRect())), kNormalSkinColor);
    MoveTo(Centre(other.GetRect()));
    EXPECT_EQ(Drawn(other)->Pixel(Corner(other.GetRect())), kHoverSkinColor);
}

TEST_F(TabLooks, ARightClickInsideReportsItsIdAndKeepsTheState)
{
    auto& t = Tab(2050, kRect);
    MoveTo(Centre(kRect));
    TakeNotifications();
    Host().RightClick(Window(), Centre(kRect));
    // The right click reports the tab's id both as the message and as wParam, and the tab stays
    // hovered.
    EXPECT_EQ(TakeNotifications(), (Notifications{{2050, 2050, ControlEvent::RightClick}}));
    EXPECT_EQ(t.State(), ButtonState::Hover);
    // Called directly with a point outside the tab, it returns false and sends nothing.
    EXPECT_FALSE(t.OnRButtonUp(0, {300, 250}));
    EXPECT_EQ(TakeNotifications(), Notifications{});
}

} // namespace
} // namespace tarvik::test
