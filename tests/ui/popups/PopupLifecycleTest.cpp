// Who owns a popup and when it goes: closing through the dialog's slot, a second popup in the same
// slot, the dialog going first, and a report handler that closes the popup under its feet.

#include "PopupFixture.h"

#include "ui/DialogResult.h"
#include "ui/popups/CDPIPopup.h"

namespace tarvik::test {
namespace {

// A small menu that counts how many of its kind are alive.
class CountedPopup final : public CWndPopup {
public:
    // Static, so it persists across tests; the fixture constructor zeroes it.
    static inline int alive = 0;
    explicit CountedPopup(CDlgBase& owner) : CWndPopup(owner, PopupKind::Dpi) { ++alive; }
    ~CountedPopup() override { --alive; }
    void InitItems() override
    {
        AddItem(u"one", 0, 1, 0);
        AddItem(u"two", 0, 2, 0);
    }
};

struct PopupLifecycle : PopupFixture {
    PopupLifecycle() { CountedPopup::alive = 0; }
};

TEST_F(PopupLifecycle, ClosingThroughTheSlotSendsTheClosingNoticeAndDestroysTheWindow)
{
    auto& popup = Open<CountedPopup>(3);
    const WindowId window = popup.Window();
    // The slot empties at once; the window goes only once pending work runs, after which the
    // dialog has received one 1025 message with zero parameters.
    dialog->ClosePopup(3);
    EXPECT_EQ(dialog->Popup(3), nullptr);
    EXPECT_TRUE(Host().IsWindow(window)) << "the close request is posted";
    Host().ProcessPending();
    EXPECT_FALSE(Host().IsWindow(window));
    EXPECT_EQ(TakeSent(), (SentList{{1025, 0, 0}}));
}

TEST_F(PopupLifecycle, AClosedPopupIsDeletedWhenTheNextOneOpens)
{
    Open<CountedPopup>(3);
    dialog->ClosePopup(3);
    Host().ProcessPending();
    // alive was 1 after the first Open; still 1 here means the closed popup was deleted when this
    // one opened in another slot.
    Open<CountedPopup>(4);
    EXPECT_EQ(CountedPopup::alive, 1);
}

TEST_F(PopupLifecycle, OpeningIntoAnOccupiedSlotClosesThePopupThatWasThere)
{
    auto& first = Open<CountedPopup>(0);
    const WindowId firstWindow = first.Window();
    // The second popup takes slot 0 at once; the first window is destroyed only when pending work
    // runs.
    auto& second = Open<CountedPopup>(0);
    EXPECT_EQ(dialog->Popup(0), &second);
    Host().ProcessPending();
    EXPECT_FALSE(Host().IsWindow(firstWindow));
    EXPECT_TRUE(Host().IsWindow(second.Window()));
    EXPECT_EQ(dialog->Popup(0), &second);
}

TEST_F(PopupLifecycle, AWindowDestroyedBehindTheDialogsBackEmptiesItsSlot)
{
    auto& popup = Open<CountedPopup>(2);
    // Destroying the window directly clears the slot and, unlike ClosePopup, leaves no message for
    // the dialog.
    Host().DestroyWindow(popup.Window());
    EXPECT_EQ(dialog->Popup(2), nullptr);
    dialog->ClosePopup(2); // nothing left to close
    Host().ProcessPending();
    EXPECT_EQ(TakeSent(), SentList{});
}

TEST_F(PopupLifecycle, TheDialogGoingTakesItsPopupsWithIt)
{
    const WindowId open1 = Open<CountedPopup>(0).Window();
    const WindowId open2 = Open<CountedPopup>(1).Window();
    auto& closing = Open<CountedPopup>(2);
    const WindowId closingWindow = closing.Window();
    // Slot 2's close is posted but not yet processed when the dialog is reset, so teardown meets
    // open and closing popups alike.
    dialog->ClosePopup(2);
    dialog.reset();
    EXPECT_EQ(CountedPopup::alive, 0);
    EXPECT_FALSE(Host().IsWindow(open1));
    EXPECT_FALSE(Host().IsWindow(open2));
    EXPECT_FALSE(Host().IsWindow(closingWindow));
    Host().ProcessPending(); // the close posted to a window that is gone is dropped
}

TEST_F(PopupLifecycle, AModalDialogsPopupsGoWhenItsRunEnds)
{
    auto modal = std::make_unique<PopupOwnerDialog>(*platform);
    WindowId popupWindow = kNoWindow;
    // The callback opens a popup on the modal dialog with its own notify message and opener id,
    // then ends the run; when DoModal returns, the popup window is gone and its slot empty while
    // the dialog object still exists.
    Host().ExpectModal([&](WindowId) {
        auto popup = std::make_unique<CountedPopup>(*modal);
        popupWindow = CWndPopup::Open(std::move(popup), 0, Rect::FromXywh(10, 10, 300, 300), 1041, 2013).Window();
        modal->EndDialog(DialogResult::Cancel);
    });
    EXPECT_EQ(modal->DoModal(), DialogResult::Cancel);
    EXPECT_FALSE(Host().IsWindow(popupWindow));
    EXPECT_EQ(modal->Popup(0), nullptr);
    modal.reset();
    EXPECT_EQ(CountedPopup::alive, 0);
}

TEST_F(PopupLifecycle, AnOwnerThatClosesThePopupOnItsChoiceFindsItGoneAfterwards)
{
    auto& popup = Open<CDPIPopup>(5, TestRowImages());
    const WindowId window = popup.Window();
    // The handler closes slot 5 from inside the choice report, so the popup is closed while it is
    // still delivering that message.
    dialog->handler = [this](const Received& r) {
        if (r.message == kNotifyMessage)
            dialog->ClosePopup(5);
    };
    ClickRow(popup, 1);
    EXPECT_EQ(dialog->Popup(5), nullptr);
    Host().ProcessPending();
    EXPECT_FALSE(Host().IsWindow(window));
    const SentList sent = TakeSent();
    // The close notice 1025 arrives after the choice report, once pending work runs.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].message, kNotifyMessage);
    EXPECT_EQ(sent[1], (Sent{1025, 0, 0}));
}

TEST_F(PopupLifecycle, ClosingAPopupResetsAPressThatIsNoLongerUnderThePointer)
{
    // Counts ResetPress calls and checks each passes 0.
    struct PressRecorder final : CControlBase {
        int resets = 0;
        using CControlBase::CControlBase;
        void Draw(Canvas&, const Rect&) override {}
        int ResetPress(int flag) override
        {
            EXPECT_EQ(flag, 0);
            ++resets;
            return 0;
        }
    };
    auto& control = *dialog->AddControl(0, std::make_unique<PressRecorder>(*dialog, 3000, Rect{10, 10, 60, 40}, u"", 1, 1, 0));
    Open<CountedPopup>(0);
    // Press inside the control at (20, 20), then move out and release at (200, 200), outside its
    // 10..60 by 10..40 rectangle.
    Host().MouseMove(dialog->Window(), {20, 20});
    Host().MouseDown(dialog->Window(), {20, 20});
    Host().MouseMove(dialog->Window(), {200, 200});
    Host().MouseUp(dialog->Window(), {200, 200});
    // Closing the popup is what resets the press: exactly one ResetPress call and no pressed
    // control left.
    dialog->ClosePopup(0);
    EXPECT_EQ(control.resets, 1);
    EXPECT_EQ(dialog->PressedControl(), nullptr);
}

} // namespace
} // namespace tarvik::test
