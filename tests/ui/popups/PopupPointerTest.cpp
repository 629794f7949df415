// The pointer over a popup: hover reports of the function menu, the release rule, presses that
// are reported, and losing activation.

#include "PopupFixture.h"

#include "ui/popups/CComboActionInsertPopup.h"
#include "ui/popups/CComboLightingPopup.h"
#include "ui/popups/CComboPopup.h"
#include "ui/popups/CComboProfilePopup.h"
#include "ui/popups/CDPILockPopup.h"
#include "ui/popups/CDPIPopup.h"
#include "ui/popups/CMacroListPopup.h"
#include "ui/popups/CMultimediaPopup.h"
#include "ui/popups/COfficePopup.h"
#include "ui/popups/CProfileRKeyPopup.h"
#include "ui/popups/CWindowsManagePopup.h"

namespace tarvik::test {
namespace {

// Opens the function menu with the test row images while the fixture is built, so each test starts
// with a fresh menu and no pointer over it.
struct FunctionMenu : PopupFixture {
    CComboPopup& menu = Open<CComboPopup>(0, TestRowImages());

    // Keeps the row centre's y and shifts only x by dx, so a shifted point stays in the same row.
    Point InRow(int index, int dx = 0) { return {RowCentre(menu, index).x + dx, RowCentre(menu, index).y}; }
};

TEST_F(FunctionMenu, EnteringARowReportsItOnceWithItsMessage)
{
    struct Case {
        int index;
        std::uint32_t message;
    };
    // Each case pairs a row index with the message its entry must send. Most rows send 1033 and a
    // few send their own message. The third value sent is the row's item code; row 2, for example,
    // reports code 3.
    const std::vector<Case> cases{
        {0, 1033}, {1, 1033}, {4, 1033}, {5, 1040}, {6, 1033}, {9, 1033},
        {10, 1043}, {11, 1160}, {12, 1157}, {13, 1033}, {14, 1154}, {15, 1033},
    };
    for (const Case& c : cases) {
        // Three moves inside one row (centre, then 5 to the right, then 5 to the left) must give
        // exactly one report, so moving within the hovered row repeats nothing.
        MoveTo(menu, InRow(c.index));
        MoveTo(menu, InRow(c.index, 5));
        MoveTo(menu, InRow(c.index, -5));
        EXPECT_EQ(TakeSent(), (SentList{{c.message, kOpenerId, menu.Items()[std::size_t(c.index)].code}}))
            << "row " << c.index;
    }
}

TEST_F(FunctionMenu, LeavingTheRowsReportsNothingAndComingBackReportsTheRowAgain)
{
    MoveTo(menu, InRow(2));
    // y = 0 lies on the frame above the first row, so hovering ends there and nothing is sent for
    // it.
    MoveTo(menu, {80, 0}); // the frame above the first row
    EXPECT_EQ(menu.HoveredItem(), -1);
    MoveTo(menu, InRow(2));
    // Both reports come from entering row 2, whose code is 3: one before leaving the rows and one
    // after coming back.
    EXPECT_EQ(TakeSent(), (SentList{{1033, kOpenerId, 3}, {1033, kOpenerId, 3}}));
}

TEST_F(FunctionMenu, PressingARowMovingOutAndReleasingChoosesNothing)
{
    // The release rule: a press on one row with its release on another chooses neither.
    MoveTo(menu, InRow(7));
    Host().MouseDown(menu.Window(), InRow(7));
    MoveTo(menu, InRow(9));
    Host().MouseUp(menu.Window(), InRow(9));
    // Only the entry report for row 7 (code 8). Row 9 is not reported while the button is down,
    // and the release on it sends no choice.
    EXPECT_EQ(TakeSent(), (SentList{{1033, kOpenerId, 8}}));
    EXPECT_EQ(menu.HoveredItem(), -1);
    // After the release the hover is cleared and no window keeps the pointer capture.
    EXPECT_EQ(Host().Captured(), kNoWindow);
}

TEST_F(FunctionMenu, APressOnAMouseButtonRowIsReportedWithoutAResult)
{
    struct Case {
        int index;
        bool reported;
    };
    // Rows 0 and 3 send the notify message with wParam and lParam 0 on the press itself. Rows 4
    // and 7 send nothing on the press.
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}, Case{7, false}}) {
        MoveTo(menu, InRow(c.index));
        // Drops the entry report so that only what the press sends is compared.
        TakeSent();
        Host().MouseDown(menu.Window(), InRow(c.index));
        EXPECT_EQ(TakeSent(), (c.reported ? SentList{{kNotifyMessage, 0, 0}} : SentList{})) << "row " << c.index;
        // Released on the frame, outside every row, so the release chooses nothing and the next
        // case starts without a choice pending.
        Host().MouseUp(menu.Window(), {80, 0});
    }
}

TEST_F(FunctionMenu, ChooserRowsAskTheOwnerToOpenTheirChooser)
{
    struct Case {
        int code;
        std::uint32_t message;
    };
    for (const Case c : {Case{7, 1062}, Case{9, 1065}, Case{10, 1035}}) {
        // The row index is the code minus one in this menu.
        ClickRow(menu, c.code - 1);
        const SentList sent = TakeSent();
        // Exactly two messages; only the second, the request to open the chooser, is compared. It
        // carries kOpenerId and 0.
        ASSERT_EQ(sent.size(), 2u) << "code " << c.code;
        EXPECT_EQ(sent[1], (Sent{c.message, kOpenerId, 0})) << "code " << c.code;
    }
}

TEST_F(FunctionMenu, SubmenuRowsReportNothingWhenClicked)
{
    // The same codes that carry a submenu mark in the function menu; a full press and release on
    // any of them sends nothing.
    for (const int code : {6, 11, 12, 13, 15}) {
        MoveTo(menu, InRow(code - 1));
        TakeSent();
        Host().MouseDown(menu.Window(), InRow(code - 1));
        Host().MouseUp(menu.Window(), InRow(code - 1));
        EXPECT_EQ(TakeSent(), SentList{}) << "code " << code;
    }
}

TEST_F(PopupFixture, APopupThatLosesActivationSendsOnlyTheCloseMessageOfItsKind)
{
    struct Case {
        const char* name;
        // Opens one kind of popup through the fixture it is given and returns it, so a single loop
        // covers every kind.
        std::function<CWndPopup&(PopupFixture&)> open;
        std::uint32_t closeMessage;
        int kind;
    };
    const RowImages images = TestRowImages();
    const std::vector<Case> cases{
        {"function menu", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboPopup>(0, images); }, 1029, 0},
        {"DPI", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CDPIPopup>(0, images); }, 1042, 2},
        {"multimedia", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CMultimediaPopup>(0, images); }, 1045, 3},
        {"profile list",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboProfilePopup>(0, kTitlePicture, ProfileListRows{}); },
         1126, 7},
        {"lighting", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboLightingPopup>(0, images); }, 1146, 9},
        {"DPI lock", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CDPILockPopup>(0, images); }, 1156, 10},
        {"windows", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CWindowsManagePopup>(0, images); }, 1159, 11},
        {"office", [&](PopupFixture& f) -> CWndPopup& { return f.Open<COfficePopup>(0, images); }, 1162, 12},
        {"profile menu", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CProfileRKeyPopup>(0, images); }, 1165, 13},
        {"insert", [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboActionInsertPopup>(0, images); }, 1168, 14},
        {"macro list",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CMacroListPopup>(0, images, MacroListSelection::Macro); },
         1170, 15},
    };
    for (const Case& c : cases) {
        const CWndPopup& popup = c.open(*this);
        // Each popup's Kind() must equal the kind value that its close message carries as lParam.
        EXPECT_EQ(popup.Kind(), c.kind) << c.name;
        // Drops the messages of opening, so only what losing activation sends is compared.
        TakeSent();
        // Making the dialog active takes activation from the popup. Exactly one message must
        // follow: that kind's close message with kOpenerId and the kind.
        Host().BringToForeground(dialog->Window());
        EXPECT_EQ(TakeSent(), (SentList{{c.closeMessage, kOpenerId, c.kind}})) << c.name;
        Host().BringToForeground(popup.Window());
        EXPECT_EQ(TakeSent(), SentList{}) << c.name << ": becoming active sends nothing";
        // Closes the popup, lets the queued work run and drops its messages, so the next case
        // starts with no popup and nothing sent.
        dialog->ClosePopup(0);
        Host().ProcessPending();
        TakeSent();
    }
}

TEST_F(PopupFixture, AHoverReportLooksAtTheRowUnderThePointerWithoutRedrawing)
{
    auto& menu = Open<CComboPopup>(0, TestRowImages());
    MoveTo(menu, RowCentre(menu, 1));
    TakeSent();
    // Clears the redraw requests from the earlier move, so the check below sees only what the
    // hover report causes.
    Host().TakeInvalidated(menu.Window());
    // A hover report at row 5 moves the hover there without a move event. It sends 1040 with code
    // 6 and requests no redraw.
    Host().MouseHover(menu.Window(), RowCentre(menu, 5));
    EXPECT_EQ(menu.HoveredItem(), 5);
    EXPECT_EQ(TakeSent(), (SentList{{1040, kOpenerId, 6}}));
    EXPECT_TRUE(Host().TakeInvalidated(menu.Window()).empty());
}

} // namespace
} // namespace tarvik::test
