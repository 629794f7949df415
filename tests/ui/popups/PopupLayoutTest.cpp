// Where the rows go and how big the popup window gets: rows of the family's height, separators of
// four design pixels, a one-pixel frame, everything at the UI scale.

#include "PopupFixture.h"

#include "ui/UiScale.h"
#include "ui/popups/CComboActionInsertPopup.h"
#include "ui/popups/CComboLightingPopup.h"
#include "ui/popups/CComboPopup.h"
#include "ui/popups/CComboProfilePopup.h"
#include "ui/popups/CDPIPopup.h"

namespace tarvik::test {
namespace {

// A popup of a family's size whose rows are given: true for a separator.
class RowsPopup final : public CWndPopup {
public:
    RowsPopup(CDlgBase& owner, int kind, std::vector<bool> separators)
        : CWndPopup(owner, kind), separators_(std::move(separators))
    {
    }
    void InitItems() override
    {
        // Item ids run from 1; a true entry passes 1 as the second argument, which lays the row
        // out as a separator.
        for (std::size_t i = 0; i < separators_.size(); ++i)
            AddItem(u"row", separators_[i] ? 1 : 0, int(i) + 1, 0);
    }

private:
    std::vector<bool> separators_;
};

using PopupLayout = PopupFixture;

TEST_F(PopupLayout, FiveRowsAndASeparatorMakeA162By116Popup)
{
    const auto& popup =
        Open<RowsPopup>(0, PopupKind::Combo, std::vector<bool>{false, false, false, true, false, false});
    // Width 162 is 160 of rows plus a pixel of frame each side; height is 1 + 5 × 22 + 4 + 1 =
    // 116.
    EXPECT_EQ(Host().GetWindowState(popup.Window()).rect, Rect::FromXywh(kOpenAt.x, kOpenAt.y, 162, 116));
    // The separator takes design pixels 67..71 and draws its one-pixel line at 69, two below the
    // row above.
    const std::vector<Rect> expected{{1, 1, 161, 23},   {1, 23, 161, 45},  {1, 45, 161, 67},
                                     {1, 69, 161, 70},  {1, 71, 161, 93},  {1, 93, 161, 115}};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(popup.Items()[i].row, expected[i]) << "row " << i;
}

TEST_F(PopupLayout, AtScaleOneAndAHalfEveryRowStartsOnATruncatedLine)
{
    SetUiScale(1.5f);
    const auto& popup =
        Open<RowsPopup>(0, PopupKind::Combo, std::vector<bool>{false, false, false, true, false, false});
    EXPECT_EQ(Host().GetWindowState(popup.Window()).rect.GetSize(), (Size{243, 173}));
    // The expected tops equal each design offset inside the frame times 1.5, truncated, plus the
    // unscaled frame: offset 70 gives 105 + 1 = 106, the line at 68 gives 103, and rows are 22 ×
    // 1.5 = 33 high.
    EXPECT_EQ(popup.Items()[0].row, (Rect{1, 1, 241, 34}));
    EXPECT_EQ(popup.Items()[3].row, (Rect{1, 103, 241, 104}));
    EXPECT_EQ(popup.Items()[4].row, (Rect{1, 106, 241, 139}));
}

TEST_F(PopupLayout, TheProfileListsRowsFillItsWholeWidthButItsSeparatorsDoNot)
{
    const auto& popup = Open<RowsPopup>(0, PopupKind::ComboProfile, std::vector<bool>{false, true, false});
    // Rows are 25 high and span x 0..230 with no side frame, while the separator line is inset to
    // 1..229, again two pixels into its four-pixel gap.
    EXPECT_EQ(Host().GetWindowState(popup.Window()).rect.GetSize(), (Size{230, 1 + 25 + 4 + 25 + 1}));
    EXPECT_EQ(popup.Items()[0].row, (Rect{0, 1, 230, 26}));
    EXPECT_EQ(popup.Items()[1].row, (Rect{1, 28, 229, 29}));
}

struct FamilySize {
    const char* name;
    std::function<CWndPopup&(PopupFixture&)> open;
    Size size;
};

TEST_F(PopupLayout, EachFamilyHasItsWidthAndOneRowPerItem)
{
    // Each family opens in its own slot, 0 to 4, so no opening replaces an earlier popup; the
    // expected heights are two frame pixels plus rows times row height, with no separator term.
    const std::vector<FamilySize> cases{
        {"function menu",
         [](PopupFixture& f) -> CWndPopup& { return f.Open<CComboPopup>(0, TestRowImages()); },
         {162, 2 + 16 * 22}},
        {"DPI submenu",
         [](PopupFixture& f) -> CWndPopup& { return f.Open<CDPIPopup>(1, TestRowImages()); },
         {162, 2 + 3 * 22}},
        {"lighting modes",
         [](PopupFixture& f) -> CWndPopup& { return f.Open<CComboLightingPopup>(2, TestRowImages()); },
         {189, 2 + 8 * 22}},
        {"insert menu",
         [](PopupFixture& f) -> CWndPopup& { return f.Open<CComboActionInsertPopup>(3, TestRowImages()); },
         {118, 2 + 5 * 22}},
        {"profile list",
         [](PopupFixture& f) -> CWndPopup& {
             return f.Open<CComboProfilePopup>(4, kTitlePicture, ProfileListRows{u"Profiles", {u"A"}, u"Add", 1});
         },
         {230, 2 + 7 * 25}},
    };
    for (const FamilySize& c : cases) {
        const CWndPopup& popup = c.open(*this);
        EXPECT_EQ(Host().GetWindowState(popup.Window()).rect,
                  Rect::FromXywh(kOpenAt.x, kOpenAt.y, c.size.width, c.size.height))
            << c.name;
    }
}

TEST_F(PopupLayout, APopupOpensVisibleTopmostAndActiveInItsSlot)
{
    const auto& popup = Open<CDPIPopup>(0, TestRowImages());
    const WindowState state = Host().GetWindowState(popup.Window());
    EXPECT_TRUE(state.visible);
    EXPECT_TRUE(state.topmost);
    EXPECT_EQ(Host().Foreground(), popup.Window());
    // Popup(slot) returns the very object Open returned.
    EXPECT_EQ(dialog->Popup(0), &popup);
}

} // namespace
} // namespace tarvik::test
