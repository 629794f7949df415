// The two list views: the macro tree (selection through SelectedMacroLocation, folders opening on
// their picture or a double click, the right-click report) and a macro's action list (selection,
// double click, row texts and pictures), and the scrolling rule both share.

#include "ControlFixture.h"

#include "MacroStores.h"
#include "ui/ControlEvents.h"
#include "ui/controls/CEditShowList.h"
#include "ui/controls/CImageShowList.h"
#include "ui/controls/ControlConstants.h"
#include "ui/controls/MacroActionText.h"

#include <optional>
#include <string>

namespace tarvik::test {
namespace {

// These tests check two list controls that fill kList, 143 × 100 pixels, with five rows of 20.
// CEditShowList shows the process-wide macro library as a tree; a press stores both its row and
// SelectedMacroLocation, and a press on a folder's picture or a double click opens or closes that
// folder. CImageShowList shows the actions of the MacroKey it points to, one picture per kind of
// step. MacroActionText turns one four-byte action into its row text. EnsureVisible sets
// firstVisibleRow from the selection and the number of rows.
constexpr unsigned kTreeId = ControlId::TreeList;
constexpr unsigned kActionsId = ControlId::ActionList;
// 100 rows high: five rows of 20.
constexpr Rect kList{20, 20, 163, 120};
// Eighty pixels in from the left, past every folder picture, so a press here only selects.
constexpr int kNameX = 100;

// The middle of a view row, e.g. view row 1 is 20 + 20 + 10 = 50.
int RowY(int viewRow) { return kList.top + 20 * viewRow + 10; }

// The first byte picks the kind of step, as the text cases show; the other three carry its data.
MacroAction Action(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    return MacroAction{{b0, b1, b2, b3}};
}

// The first field is the stage, 0 for a root item, and the second is the root slot: Root(1) is
// Alpha.
MacroItemLocation Root(int slot) { return {0, slot, 0, 0}; }
// Stage 1 inside root slot 0, the folder "Folder": InFolder(2) is "Sub".
MacroItemLocation InFolder(int slot) { return {1, 0, slot, 0}; }

// The library: root folder "Folder" (holding "Inner1", "Inner2" and the folder "Sub"), then the
// root macros "Alpha" and "Beta". Closed, the tree shows Folder, Alpha, Beta.
struct TreeListFixture : ControlFixture {
    CEditShowList& list = Add<CEditShowList>(kList);

    // The stores are reset first because the library is process-wide; `at` is set again before
    // each add, Root(0) for an item inside Folder and an empty location for a root item.
    TreeListFixture()
    {
        ResetMacroStores();
        MacroLibrary& library = TheMacroLibrary();
        MacroItemLocation at;
        EXPECT_EQ(library.AddFolder(u"Folder", at), AddResult::Added);
        for (const char16_t* name : {u"Inner1", u"Inner2"}) {
            at = Root(0);
            EXPECT_EQ(library.AddMacro(name, at), AddResult::Added);
        }
        at = Root(0);
        EXPECT_EQ(library.AddFolder(u"Sub", at), AddResult::Added);
        for (const char16_t* name : {u"Alpha", u"Beta"}) {
            at = {};
            EXPECT_EQ(library.AddMacro(name, at), AddResult::Added);
        }
        // The drawing test tells open from closed folders by these two skin colours.
        EXPECT_TRUE(list.SetOpenFolderImage(kNormalSkin));
        EXPECT_TRUE(list.SetClosedFolderImage(kDownSkin));
    }
    // Resetting again leaves an empty library for the next test.
    ~TreeListFixture() override { ResetMacroStores(); }

    MacroItem& Item(const MacroItemLocation& at) { return *TheMacroLibrary().ItemAt(at); }
};

TEST_F(TreeListFixture, ShowsFiveRowsOfTwentyPixels)
{
    // 100 rows / 20 pixels per row = 5.
    EXPECT_EQ(list.VisibleRowCount(), 5);
    EXPECT_EQ(list.Id(), kTreeId);
}

TEST_F(TreeListFixture, PressSelectsTheRowAndItsLocationAndReportsOnlyTheRelease)
{
    // The press selects tree row 1 and stores Root(1) but sends nothing; only the release sends
    // Click.
    MoveTo({kNameX, RowY(1)});
    Press({kNameX, RowY(1)});
    EXPECT_TRUE(TakeNotifications().empty());
    EXPECT_EQ(list.selectedRow, 1);
    EXPECT_EQ(SelectedMacroLocation(), Root(1));
    Release({kNameX, RowY(1)});
    EXPECT_EQ(TakeNotifications(), (Notifications{{kTreeId, 0, ControlEvent::Click}}));
}

TEST_F(TreeListFixture, PressOnAFolderPictureOpensAndClosesIt)
{
    // A press at x 22 lands on row 0's folder picture, and opening Folder gives six rows: Folder,
    // Inner1, Inner2, Sub, Alpha, Beta.
    Click({kList.left + 2, RowY(0)});
    EXPECT_TRUE(Item(Root(0)).isOpen);
    EXPECT_EQ(TheMacroLibrary().VisibleRowCount(), 6);
    Click({kList.left + 2, RowY(0)});
    EXPECT_FALSE(Item(Root(0)).isOpen);
    Click({kNameX, RowY(0)});
    EXPECT_FALSE(Item(Root(0)).isOpen) << "a press on the name only selects";
    EXPECT_EQ(list.selectedRow, 0);
}

TEST_F(TreeListFixture, DeeperFoldersOpenWithinTheirIndentedPicture)
{
    // With Folder open, view row 3 is Sub, a stage-1 folder whose picture is indented.
    Item(Root(0)).isOpen = true; // rows: Folder, Inner1, Inner2, Sub, Alpha
    Click({kList.left + 12, RowY(3)});
    EXPECT_EQ(SelectedMacroLocation(), InFolder(2));
    EXPECT_TRUE(Item(InFolder(2)).isOpen) << "12 pixels in lies within two picture widths";
    // This press is not on the picture, so it does not toggle Sub, which stays open from the first
    // press.
    Click({kList.left + 16, RowY(3)});
    EXPECT_TRUE(Item(InFolder(2)).isOpen) << "16 pixels in is past them";
}

TEST_F(TreeListFixture, PressBelowTheLastRowSelectsNothing)
{
    // The closed tree has only three rows, so a press on view row 4 clears a selection made
    // earlier.
    Click({kNameX, RowY(1)});
    Click({kNameX, RowY(4)});
    EXPECT_EQ(list.selectedRow, -1);
    EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage);
}

TEST_F(TreeListFixture, PressBelowTheLastRowOfAScrolledListSelectsNothing)
{
    Item(Root(0)).isOpen = true; // six rows
    // selectedRow counts tree rows, not view rows: view row 2 is tree row 3 + 2 = 5, Beta, and
    // view row 4 would be tree row 7, past the six rows.
    list.firstVisibleRow = 3;    // Sub, Alpha, Beta, then nothing
    Click({kNameX, RowY(2)});
    EXPECT_EQ(SelectedMacroLocation(), Root(2));
    EXPECT_EQ(list.selectedRow, 5);
    Click({kNameX, RowY(4)});
    EXPECT_EQ(list.selectedRow, -1);
    EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage);
}

TEST_F(TreeListFixture, DoubleClickOpensTheItemAndReportsIt)
{
    // The host's double click gives Click, DoubleClick, Click in that order, and on a name it
    // opens the folder, which a single press does not do.
    Host().DoubleClick(Window(), {kNameX, RowY(0)});
    EXPECT_TRUE(Item(Root(0)).isOpen);
    EXPECT_EQ(TakeNotifications(), (Notifications{{kTreeId, 0, ControlEvent::Click},
                                                   {kTreeId, 0, ControlEvent::DoubleClick},
                                                   {kTreeId, 0, ControlEvent::Click}}));
    Item(Root(0)).isOpen = false; // three rows again
    Host().DoubleClick(Window(), {kNameX, RowY(4)});
    // With three rows, view row 4 has no item, so no DoubleClick is sent.
    for (const Notification& n : TakeNotifications())
        EXPECT_NE(n.lParam, ControlEvent::DoubleClick) << "no item below the rows";
}

TEST_F(TreeListFixture, RightClickSelectsAndReportsTheClickPoint)
{
    std::optional<Point> reported;
    // The right-click report carries in wParam the address of the click point; the handler copies
    // the point at once.
    dialog->handler = [&](const Notification& n) {
        if (n.message == kTreeId && n.lParam == ControlEvent::RightClick)
            reported = *reinterpret_cast<const Point*>(n.wParam);
    };
    // x 22 is a picture column, but row 2 is the macro Beta, so the right click selects and Folder
    // stays closed.
    const Point at{kList.left + 2, RowY(2)};
    Host().RightClick(Window(), at);
    EXPECT_EQ(reported, at);
    EXPECT_EQ(SelectedMacroLocation(), Root(2));
    EXPECT_FALSE(Item(Root(0)).isOpen);
    EXPECT_EQ(list.State(), ButtonState::Hover);
}

TEST_F(TreeListFixture, DrawsFoldersByTheirOpenFlagAndTheSelectedRow)
{
    Item(Root(0)).isOpen = true;
    list.selectedRow = 4;
    const auto canvas = Drawn(list);
    // Samples 8 pixels below a row's top, inside its picture.
    const auto pictureAt = [&](int x, int viewRow) { return canvas->Pixel({x, kList.top + 20 * viewRow + 8}); };
    EXPECT_EQ(pictureAt(kList.left + 1, 0), kNormalSkinColor) << "open folder";
    // A stage-1 row starts its picture 11 pixels in, so x 21 still shows the list background.
    EXPECT_EQ(pictureAt(kList.left + 1, 3), kListBackgroundColor) << "a stage-1 row is indented";
    EXPECT_EQ(pictureAt(kList.left + 11 + 1, 3), kDownSkinColor) << "closed stage-1 folder";
    // The selection colour runs to the right edge of selected view row 4 and is not on other rows.
    EXPECT_EQ(canvas->Pixel({kList.right - 1, RowY(4)}), kListSelectionColor);
    EXPECT_EQ(canvas->Pixel({kList.right - 1, RowY(2)}), kListBackgroundColor);
}

TEST(MacroActionText, NamesEachKindOfStep)
{
    struct Case {
        std::string name;
        MacroAction action;
        std::u16string expected;
    };
    // A delay reads bytes 1..3 as a 24-bit big-endian count, e.g. 0x01, 0x02, 0x03 gives 65536 +
    // 512 + 3 = 66051. Move and wheel steps read byte 3 as signed: 0xFD is −3, shown as Left 3,
    // and 0x80 is −128, shown as Up 128. A key release (byte 1 0x80) shows the same text as its
    // press.
    const Case cases[] = {
        {"delay, 24-bit big-endian", Action(3, 0x01, 0x02, 0x03), u"66051ms"},
        {"any code below 8 is a delay", Action(0, 0x00, 0x03, 0xE8), u"1000ms"},
        {"move right", Action(0xE5, 0, 0, 5), u"Move Right 5"},
        {"move left shows the amount", Action(0xE5, 0, 0, 0xFD), u"Move Left 3"},
        {"move down by zero", Action(0xE6, 0, 0, 0), u"Move Down 0"},
        {"move up by the most", Action(0xE6, 0, 0, 0x80), u"Move Up 128"},
        {"wheel down", Action(0xE7, 0, 0, 1), u"Wheel Down 1"},
        {"wheel up", Action(0xE7, 0, 0, 0xFF), u"Wheel Up 1"},
        {"key press", Action(0x41, 0, 0, 0), u"A"},
        {"key release", Action(0x41, 0x80, 0, 0), u"A"},
        {"mouse button", Action(0xE0, 0, 0, 0), u"L Key"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroActionText(c.action), c.expected) << c.name;
}

struct ActionListFixture : ControlFixture {
    // The three actions are a press of A, a 50 ms delay and a release of A, and the list reads
    // them through its macro pointer.
    CImageShowList& list = Add<CImageShowList>(kList);
    MacroKey macro;

    ActionListFixture()
    {
        EXPECT_TRUE(list.SetDelayImage(kNormalSkin));
        EXPECT_TRUE(list.SetReleaseImage(kHoverSkin));
        EXPECT_TRUE(list.SetPressImage(kDownSkin));
        EXPECT_TRUE(macro.InsertAction(0, Action(0x41, 0, 0, 0)));
        EXPECT_TRUE(macro.InsertAction(1, Action(3, 0, 0, 50)));
        EXPECT_TRUE(macro.InsertAction(2, Action(0x41, 0x80, 0, 0)));
        list.macro = &macro;
    }
};

TEST_F(ActionListFixture, PressSelectsAnActionAndBelowTheActionsKeepsTheSelection)
{
    EXPECT_EQ(list.Id(), kActionsId);
    Click({kNameX, RowY(2)});
    EXPECT_EQ(list.selectedRow, 2);
    // Row 4 lies past the three actions, so the selection stays on 2, yet the press still reports
    // Click.
    Click({kNameX, RowY(4)});
    EXPECT_EQ(list.selectedRow, 2);
    EXPECT_EQ(TakeNotifications(), (Notifications{{kActionsId, 0, ControlEvent::Click}, {kActionsId, 0, ControlEvent::Click}}));
}

TEST_F(ActionListFixture, WithoutAMacroAPressSelectsNothing)
{
    // With no macro there are no rows, so even row 0 selects nothing.
    list.macro = nullptr;
    Click({kNameX, RowY(0)});
    EXPECT_EQ(list.selectedRow, -1);
}

TEST_F(ActionListFixture, DoubleClickReportsIt)
{
    Host().DoubleClick(Window(), {kNameX, RowY(1)});
    EXPECT_EQ(list.selectedRow, 1);
    EXPECT_EQ(TakeNotifications(), (Notifications{{kActionsId, 0, ControlEvent::Click},
                                                   {kActionsId, 0, ControlEvent::DoubleClick},
                                                   {kActionsId, 0, ControlEvent::Click}}));
}

TEST_F(ActionListFixture, EachRowShowsThePictureOfItsKind)
{
    list.firstVisibleRow = 0;
    const auto canvas = Drawn(list);
    const auto pictureAt = [&](int viewRow) { return canvas->Pixel({kList.left + 1, kList.top + 20 * viewRow + 8}); };
    EXPECT_EQ(pictureAt(0), kDownSkinColor) << "press";
    EXPECT_EQ(pictureAt(1), kNormalSkinColor) << "delay";
    EXPECT_EQ(pictureAt(2), kHoverSkinColor) << "release";
    // View row 3 has no action and shows only the background.
    EXPECT_EQ(pictureAt(3), kListBackgroundColor) << "past the last action";
}

TEST_F(ActionListFixture, EnsureVisibleScrollsTheSelectionIntoViewAndNeverAboveTheTop)
{
    struct Case {
        std::string name;
        std::uint32_t rows;
        int first, selected;
        int expected;
    };
    // With five visible rows: a selection at 9 below a view of 0..4 gives first row 9 − 5 + 1 = 5;
    // six rows with first 4 give 6 − 5 = 1, so the view ends on the last row; three rows, which
    // fit, give 0 whatever the start.
    const Case cases[] = {
        {"no selection and a list that fits starts at the top", 3, 2, -1, 0},
        {"no selection in a long list stays", 20, 7, -1, 7},
        {"a selection below the view becomes its last row", 20, 0, 9, 5},
        {"a selection in view stays", 20, 3, 5, 3},
        {"a shorter list ends at the bottom of the view", 6, 4, 2, 1},
        {"never above the top", 3, 4, 0, 0},
    };
    for (const Case& c : cases) {
        macro.SetMacroActionNum(c.rows);
        list.firstVisibleRow = c.first;
        list.selectedRow = c.selected;
        list.EnsureVisible();
        EXPECT_EQ(list.firstVisibleRow, c.expected) << c.name;
    }
}

} // namespace
} // namespace tarvik::test
