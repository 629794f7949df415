// The profile list: a title row, the visible profiles, empty rows, and the row that adds a
// profile; left and right clicks report the row's code with wParam 2 or 11.

#include "PopupFixture.h"

#include "ui/popups/CComboProfilePopup.h"

namespace tarvik::test {
namespace {

// The profile list reports row codes, not result blocks.
struct ProfileList : PopupFixture {
    ProfileList() { dialog->resultMessages.clear(); }

    CComboProfilePopup& list = Open<CComboProfilePopup>(
        0, kTitlePicture, ProfileListRows{u"Profiles", {u"Work", u"Game", u"Office"}, u"Add profile", 2});

    void Click(int row) { ClickRow(list, row); }
    void RightClick(int row)
    {
        MoveTo(list, RowCentre(list, row));
        RightClickRow(list, row);
    }
};

TEST_F(ProfileList, RowsAreTitleProfilesEmptyRowsAndTheAddRowWithCodesOneToSeven)
{
    std::vector<std::u16string> texts;
    std::vector<int> codes;
    for (const PopupItem& item : list.Items()) {
        texts.push_back(item.text);
        codes.push_back(item.code);
    }
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Profiles", u"Work", u"Game", u"Office", u"", u"", u"Add profile"}));
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ProfileList, ClicksReportTheRowCodeWithWParamTwo)
{
    struct Case {
        int row;
        SentList expected;
    };
    const std::vector<Case> cases{
        {0, {}},                                   // the title
        {1, {{kNotifyMessage, 2, 2}}},
        {3, {{kNotifyMessage, 2, 4}}},
        {4, {}},                                   // an empty row
        {6, {{kNotifyMessage, 2, 7}}},             // add a profile
    };
    for (const Case& c : cases) {
        Click(c.row);
        EXPECT_EQ(TakeSent(), c.expected) << "row " << c.row;
    }
}

TEST_F(ProfileList, RightClicksReportTheRowCodeWithWParamElevenExceptOnTitleAndAddRows)
{
    struct Case {
        int row;
        SentList expected;
    };
    const std::vector<Case> cases{
        {0, {}},
        {2, {{kNotifyMessage, 11, 3}}},
        {5, {}},
        {6, {}},
    };
    for (const Case& c : cases) {
        RightClick(c.row);
        EXPECT_EQ(TakeSent(), c.expected) << "row " << c.row;
    }
}

TEST_F(ProfileList, ARightClickOutsideTheHoveredRowOnlyEndsTheHover)
{
    MoveTo(list, RowCentre(list, 1));
    Host().TakeInvalidated(list.Window());
    list.OnRButtonUp(0, {5, 0}); // released on the frame without a move before it
    EXPECT_EQ(list.HoveredItem(), -1);
    EXPECT_FALSE(Host().TakeInvalidated(list.Window()).empty());
    EXPECT_EQ(TakeSent(), SentList{});
}

} // namespace
} // namespace tarvik::test
