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
    auto& popup = open<CountedPopup>(3);
    const WindowId window = popup.Window();
    dialog->ClosePopup(3);
    EXPECT_EQ(dialog->Popup(3), nullptr);
    EXPECT_TRUE(host().isWindow(window)) << "the close request is posted";
    host().ProcessPending();
    EXPECT_FALSE(host().isWindow(window));
    EXPECT_EQ(TakeSent(), (SentList{{1025, 0, 0}}));
}

TEST_F(PopupLifecycle, AClosedPopupIsDeletedWhenTheNextOneOpens)
{
    open<CountedPopup>(3);
    dialog->ClosePopup(3);
    host().ProcessPending();
    open<CountedPopup>(4);
    EXPECT_EQ(CountedPopup::alive, 1);
}

TEST_F(PopupLifecycle, OpeningIntoAnOccupiedSlotClosesThePopupThatWasThere)
{
    auto& first = open<CountedPopup>(0);
    const WindowId firstWindow = first.Window();
    auto& second = open<CountedPopup>(0);
    EXPECT_EQ(dialog->Popup(0), &second);
    host().ProcessPending();
    EXPECT_FALSE(host().isWindow(firstWindow));
    EXPECT_TRUE(host().isWindow(second.Window()));
    EXPECT_EQ(dialog->Popup(0), &second);
}

TEST_F(PopupLifecycle, AWindowDestroyedBehindTheDialogsBackEmptiesItsSlot)
{
    auto& popup = open<CountedPopup>(2);
    host().destroyWindow(popup.Window());
    EXPECT_EQ(dialog->Popup(2), nullptr);
    dialog->ClosePopup(2); // nothing left to close
    host().ProcessPending();
    EXPECT_EQ(TakeSent(), SentList{});
}

TEST_F(PopupLifecycle, TheDialogGoingTakesItsPopupsWithIt)
{
    const WindowId open1 = open<CountedPopup>(0).Window();
    const WindowId open2 = open<CountedPopup>(1).Window();
    auto& closing = open<CountedPopup>(2);
    const WindowId closingWindow = closing.Window();
    dialog->ClosePopup(2);
    dialog.reset();
    EXPECT_EQ(CountedPopup::alive, 0);
    EXPECT_FALSE(host().isWindow(open1));
    EXPECT_FALSE(host().isWindow(open2));
    EXPECT_FALSE(host().isWindow(closingWindow));
    host().ProcessPending(); // the close posted to a window that is gone is dropped
}

TEST_F(PopupLifecycle, AModalDialogsPopupsGoWhenItsRunEnds)
{
    auto modal = std::make_unique<PopupOwnerDialog>(*platform);
    WindowId popupWindow = kNoWindow;
    host().ExpectModal([&](WindowId) {
        auto popup = std::make_unique<CountedPopup>(*modal);
        popupWindow = CWndPopup::Open(std::move(popup), 0, Rect::FromXywh(10, 10, 300, 300), 1041, 2013).Window();
        modal->EndDialog(DialogResult::Cancel);
    });
    EXPECT_EQ(modal->DoModal(), DialogResult::Cancel);
    EXPECT_FALSE(host().isWindow(popupWindow));
    EXPECT_EQ(modal->Popup(0), nullptr);
    modal.reset();
    EXPECT_EQ(CountedPopup::alive, 0);
}

TEST_F(PopupLifecycle, AnOwnerThatClosesThePopupOnItsChoiceFindsItGoneAfterwards)
{
    auto& popup = open<CDPIPopup>(5, TestRowImages());
    const WindowId window = popup.Window();
    dialog->handler = [this](const Received& r) {
        if (r.message == kNotifyMessage)
            dialog->ClosePopup(5);
    };
    ClickRow(popup, 1);
    EXPECT_EQ(dialog->Popup(5), nullptr);
    host().ProcessPending();
    EXPECT_FALSE(host().isWindow(window));
    const SentList sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].message, kNotifyMessage);
    EXPECT_EQ(sent[1], (Sent{1025, 0, 0}));
}

TEST_F(PopupLifecycle, ClosingAPopupResetsAPressThatIsNoLongerUnderThePointer)
{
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
    open<CountedPopup>(0);
    host().mouseMove(dialog->Window(), {20, 20});
    host().MouseDown(dialog->Window(), {20, 20});
    host().mouseMove(dialog->Window(), {200, 200});
    host().MouseUp(dialog->Window(), {200, 200});
    dialog->ClosePopup(0);
    EXPECT_EQ(control.resets, 1);
    EXPECT_EQ(dialog->PressedControl(), nullptr);
}

} // namespace
} // namespace tarvik::test
