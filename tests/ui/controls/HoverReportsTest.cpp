// Controls that tell their dialog about the pointer itself: drop-down openers (entered / left),
// the link (entered / left once each) and the profile list button (every move over it).

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CLinkButton.h"

#include <algorithm>

namespace tarvik::test {
namespace {

// Pointer moves from the fixture's helpers go to a few controls, and the tests check the
// notifications each control queues for its dialog. The combo button reports PointerEntered for
// moves inside, at most five per stay, and one PointerLeft when the pointer goes out, unless it is
// open. The link reports entering and leaving once per stay. An image button with the
// ProfileListButton id reports each move over it except while pressed, and another id reports
// none. Every notification has the form {message, wParam, lParam}, and TakeNotifications hands
// back what has queued since the last take.
constexpr Rect kRect{20, 20, 140, 44};
constexpr std::uint32_t kNotifyMessage = 1028;
constexpr unsigned kComboId = 2013;

// Counts exact matches only, for checks where the rest of the sent list is left open.
int CountOf(const Notifications& sent, const Notification& wanted)
{
    return int(std::count(sent.begin(), sent.end(), wanted));
}

struct ComboHover : ControlFixture {
    // The combo's entered and left reports use kNotifyMessage as the message and kComboId as
    // wParam, as the two members below show.
    CComboButton& combo = Add<CComboButton>(kNotifyMessage, kComboId, kRect, u"Left", TextFormat::Center);
    const Notification entered{kNotifyMessage, kComboId, ControlEvent::PointerEntered};
    const Notification left{kNotifyMessage, kComboId, ControlEvent::PointerLeft};

    // Each step moves one pixel to the right from (22, 25), so every move lands on a new point
    // inside kRect.
    void MoveInside(int times)
    {
        for (int i = 0; i < times; ++i)
            MoveTo({kRect.left + 2 + i, kRect.top + 5});
    }
};

TEST_F(ComboHover, OneStayReportsEnteringFiveTimesAndLeavingOnce)
{
    MoveInside(10);
    // Ten moves inside give only five PointerEntered reports, so the count is capped for each
    // stay.
    EXPECT_EQ(TakeNotifications(), Notifications(5, entered));
    // Two moves outside still give only one PointerLeft.
    MoveTo({300, 250});
    MoveTo({310, 250});
    EXPECT_EQ(TakeNotifications(), Notifications{left});
}

TEST_F(ComboHover, LeavingStartsTheCountAgain)
{
    MoveInside(10);
    MoveTo({300, 250});
    TakeNotifications();
    // After the pointer has left, the cap starts again, so two moves inside give two reports.
    MoveInside(2);
    EXPECT_EQ(TakeNotifications(), Notifications(2, entered));
}

TEST_F(ComboHover, NothingIsReportedOnLeavingWhileOpen)
{
    MoveInside(2);
    // Opening the combo before the pointer leaves removes the PointerLeft report and puts the
    // state back to Normal.
    combo.SetOpen(true);
    MoveTo({300, 250});
    const Notifications sent = TakeNotifications();
    EXPECT_EQ(CountOf(sent, left), 0);
    EXPECT_EQ(CountOf(sent, entered), 2);
    EXPECT_EQ(combo.State(), ButtonState::Normal);
}

TEST_F(ComboHover, AGreyedComboReportsNoPressOrClick)
{
    // A greyed combo still reports the pointer entering and looks hovered, but a click sends
    // neither Press nor Click.
    combo.greyed = 1;
    Click(Centre(kRect));
    const Notifications sent = TakeNotifications();
    EXPECT_EQ(sent, Notifications{entered});
    EXPECT_EQ(combo.State(), ButtonState::Hover);
}

TEST_F(ComboHover, AClickGoesToTheNotifyMessageWithTheId)
{
    Click(Centre(kRect));
    // The press uses the id as its message and has no wParam, while the click goes to the notify
    // message with the id as wParam.
    EXPECT_EQ(TakeNotifications(), (Notifications{entered, {kComboId, 0, ControlEvent::Press},
                                                  {kNotifyMessage, kComboId, ControlEvent::Click}}));
}

TEST_F(ControlFixture, ALinkReportsEnteringAndLeavingOnceEach)
{
    Add<CLinkButton>(kRect, u"www.example.com", TextFormat::Center);
    for (int x : {30, 40, 50})
        MoveTo({x, 30});
    MoveTo({300, 250});
    MoveTo({310, 250});
    EXPECT_EQ(TakeNotifications(), (Notifications{{ControlId::LinkButton, 0, ControlEvent::PointerEntered},
                                                  {ControlId::LinkButton, 0, ControlEvent::PointerLeft}}));
}

TEST_F(ControlFixture, TheProfileListButtonReportsEveryMoveOverItButNotWhilePressed)
{
    // The id, not the class, turns on move reports: three moves inside give three PointerMoving,
    // and the move out gives none.
    Add<CImageButton>(ControlId::ProfileListButton, kRect, u"Profiles", TextFormat::Center);
    const Notification moving{ControlId::ProfileListButton, 0, ControlEvent::PointerMoving};
    for (int x : {30, 40, 50})
        MoveTo({x, 30});
    MoveTo({300, 250});
    EXPECT_EQ(TakeNotifications(), Notifications(3, moving));
    MoveTo({30, 30});
    Press({30, 30});
    MoveTo({40, 30});
    // The one report counted comes from the move to (30, 30) before the press, because the move
    // while pressed adds none.
    EXPECT_EQ(CountOf(TakeNotifications(), moving), 1);
}

TEST_F(ControlFixture, AnotherImageButtonReportsNoMoves)
{
    Add<CImageButton>(2045u, kRect, u"OK", TextFormat::Center);
    MoveTo({30, 30});
    MoveTo({40, 30});
    EXPECT_EQ(TakeNotifications(), Notifications{});
}

} // namespace
} // namespace tarvik::test
