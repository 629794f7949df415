#include "MainWindowFixture.h"

#include "app/MainWindowIds.h"
#include "dialogs/CColorPaletteDlg.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsConstants.h"
#include "textfile/CStdioFileEx.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/ControlConstants.h"
#include "ui/popups/CProfileRKeyPopup.h"
#include "ui/popups/CWndPopup.h"

#include <QImage>

#include <set>

namespace tarvik {
namespace {

using namespace MainControl;

struct KeyboardTest : test::MainWindowFixture {
    // The controls Tab visits from the start, one whole round.
    static std::vector<unsigned> TabRound(CTarvikDlg& dialog, HeadlessWindowHost& host, bool backwards = false)
    {
        std::vector<unsigned> ids;
        for (int step = 0; step < 400; ++step) {
            EXPECT_TRUE(host.KeyDown(dialog.Window(), VirtualKey::Tab, backwards));
            const CControlBase* focused = dialog.FocusedControl();
            if (!focused || (!ids.empty() && focused->Id() == ids.front() && focused == dialog.FindControl(ids.front())))
                break;
            ids.push_back(focused->Id());
        }
        return ids;
    }
    void Focus(CTarvikDlg& dialog, unsigned id)
    {
        for (int step = 0; step < 400; ++step) {
            host->KeyDown(dialog.Window(), VirtualKey::Tab);
            if (dialog.FocusedControl() && dialog.FocusedControl()->Id() == id)
                return;
        }
        ADD_FAILURE() << "Tab never reaches control " << id;
    }
    CWndPopup* OpenPopup(CTarvikDlg& dialog) const
    {
        for (int slot = 0; slot < CDlgBase::kPopupSlotCount; ++slot)
            if (auto* popup = dynamic_cast<CWndPopup*>(dialog.Popup(slot)))
                return popup;
        return nullptr;
    }
};

// Tab goes through the left column, the centre, the accordion, the bottom strip and the title
// bar, each top to bottom; Shift+Tab goes the same way back; every stop takes the focus.
TEST_F(KeyboardTest, TabVisitsEveryControlOnceInReadingOrderAndShiftTabReturns)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        const std::vector<unsigned> forwards = TabRound(dialog, *host);
        ASSERT_GE(forwards.size(), 20u);
        EXPECT_EQ(std::set<unsigned>(forwards.begin(), forwards.end()).size(), forwards.size()) << "each once";

        // Expected anchors of the order, as a table: each comes before the next.
        const unsigned anchors[] = {FirstFunctionBox, FirstFunctionBox + 7, MacroManager, SleepTime,
                                    LightingOffWhenIdle, MotionWakeup, DpiHeader, FirstDpiEnable,
                                    LightingHeader, PollingHeader, FirstPollingRate, FirstPollingRate + 3,
                                    ProfileList, Hide, Close};
        std::size_t last = 0;
        for (unsigned id : anchors) {
            const auto at = std::find(forwards.begin(), forwards.end(), id);
            ASSERT_NE(at, forwards.end()) << "control " << id << " takes no focus";
            const std::size_t position = std::size_t(at - forwards.begin());
            EXPECT_GE(position, last) << "control " << id << " out of reading order";
            last = position;
        }

        std::vector<unsigned> backwards = TabRound(dialog, *host, true);
        ASSERT_FALSE(backwards.empty());
        // Shift+Tab from the first stop of its round: the same stops in the opposite order.
        std::reverse(backwards.begin(), backwards.end());
        std::rotate(backwards.begin(), std::find(backwards.begin(), backwards.end(), forwards.front()), backwards.end());
        EXPECT_EQ(backwards, forwards);
    });
}

TEST_F(KeyboardTest, TheFocusMarkAppearsOnlyOnceTheKeyboardIsUsed)
{
    Play([&](CTarvikDlg& dialog) {
        const QImage before = host->Snapshot(dialog.Window());
        EXPECT_FALSE(dialog.FocusMarkShown());
        ClickControl(dialog, PollingHeader);
        EXPECT_EQ(dialog.FocusedControl(), nullptr) << "a click gives no keyboard focus";

        host->KeyDown(dialog.Window(), VirtualKey::Tab);
        ASSERT_NE(dialog.FocusedControl(), nullptr);
        const QImage after = host->Snapshot(dialog.Window());
        const Rect r = dialog.FocusedControl()->GetRect();
        const QColor mark = after.pixelColor(r.left - 2, (r.top + r.bottom) / 2);
        EXPECT_EQ(mark, QColor(RedOf(kListSelectionColor), GreenOf(kListSelectionColor), BlueOf(kListSelectionColor)));
        EXPECT_NE(before.pixelColor(r.left - 2, (r.top + r.bottom) / 2), mark);
    });
}

// Keys do exactly what the equivalent clicks do: the profile changes and the same frame goes out.
TEST_F(KeyboardTest, SpaceReturnAndArrowsChangeTheProfileAndReachTheMouseAsClicksDo)
{
    Play([&](CTarvikDlg& dialog) {
        // A radio group: Space on 1000 Hz.
        OpenSection(dialog, PollingHeader);
        Focus(dialog, FirstPollingRate + 3);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Space));
        EXPECT_EQ(TheSettings().CurrentProfile().PollingRateName, u"1000HZ");
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(FramesOf(Command::kPollingRate).size(), 1u);

        // A slider: Right moves one tick, End to the last.
        OpenSection(dialog, DebounceHeader);
        const auto* slider = dynamic_cast<const CSliderControl*>(dialog.FindControl(Debounce));
        ASSERT_NE(slider, nullptr);
        Focus(dialog, Debounce);
        const int start = slider->CurrentIndex();
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Right));
        EXPECT_EQ(slider->CurrentIndex(), start + 1);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::End));
        EXPECT_EQ(slider->CurrentIndex(), int(slider->Ticks().size()) - 1);
        // Past the end of the polling rate's pass, which the edit waits for.
        host->Advance(AppTimer::ApplyPassDelayMs + 1000);
        EXPECT_EQ(FramesOf(Command::kDebounce).size(), 1u) << "one pass for the burst";

        // A function box: Down opens its menu, Down and Return choose in it.
        Focus(dialog, FirstFunctionBox + 2);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Down));
        CWndPopup* menu = OpenPopup(dialog);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(host->KeyDown(menu->Window(), VirtualKey::Down));
        ASSERT_GE(menu->HoveredItem(), 0);
        const std::u16string chosen = menu->Items()[std::size_t(menu->HoveredItem())].text;
        EXPECT_TRUE(host->KeyDown(menu->Window(), VirtualKey::Return));
        host->ProcessPending();
        EXPECT_EQ(dialog.FindControl(FirstFunctionBox + 2)->GetText(), chosen);
    });
}

// In a radio group the arrows move the choice, as clicking the neighbour would, wrapping round.
TEST_F(KeyboardTest, ArrowsMoveTheChoiceOfARadioGroup)
{
    Play([&](CTarvikDlg& dialog) {
        OpenSection(dialog, PollingHeader);
        Focus(dialog, FirstPollingRate);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Space));
        EXPECT_EQ(TheSettings().CurrentProfile().PollingRateName, u"125HZ");
        // Reading order in the 2 × 2 block: 125 Hz, 1000 Hz (top row), 250 Hz, 500 Hz.
        const struct {
            int key;
            unsigned focused;
            const char16_t* rate;
        } steps[] = {
            {VirtualKey::Right, FirstPollingRate + 3, u"1000HZ"},
            {VirtualKey::Down, FirstPollingRate + 1, u"250HZ"},
            {VirtualKey::Up, FirstPollingRate + 3, u"1000HZ"},
            {VirtualKey::Left, FirstPollingRate, u"125HZ"},
            {VirtualKey::Left, FirstPollingRate + 2, u"500HZ"},
        };
        for (const auto& step : steps) {
            EXPECT_TRUE(host->KeyDown(dialog.Window(), step.key));
            ASSERT_NE(dialog.FocusedControl(), nullptr);
            EXPECT_EQ(dialog.FocusedControl()->Id(), step.focused);
            EXPECT_EQ(TheSettings().CurrentProfile().PollingRateName, step.rate);
        }
    });
}

// What the pointer does with a double click or a right click, the keyboard does with F2 and the
// context-menu key: a colour slot's colour is edited, a profile's own menu opens.
TEST_F(KeyboardTest, F2AndTheContextMenuKeyDoWhatADoubleAndARightClickDo)
{
    Play([&](CTarvikDlg& dialog) {
        ProfileSettings& profile = TheSettings().CurrentProfile();
        SetLighting1Mode(profile, u"Mode 2", {2, 0, 0});
        dialog.RefreshControls();
        host->Snapshot(dialog.Window());
        Focus(dialog, FirstColorSlot);
        bool paletteOpened = false;
        host->ExpectModal([&](WindowId window) {
            paletteOpened = dynamic_cast<const CColorPaletteDlg*>(host->HandlerOf(window)) != nullptr;
            host->EndModal(window, DialogResult::Cancel);
        });
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::F1 + 1));
        host->Advance(AppTimer::ColorSlotDelayMs + AppTimer::ApplyPassDelayMs);
        EXPECT_TRUE(paletteOpened);

        Focus(dialog, ProfileList);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Space));
        CWndPopup* list = OpenPopup(dialog);
        ASSERT_NE(list, nullptr);
        // Past the list's title row to the first profile.
        EXPECT_TRUE(host->KeyDown(list->Window(), VirtualKey::Down));
        EXPECT_TRUE(host->KeyDown(list->Window(), VirtualKey::Down));
        EXPECT_TRUE(host->KeyDown(list->Window(), VirtualKey::Apps));
        host->ProcessPending();
        bool profileMenu = false;
        for (int slot = 0; slot < CDlgBase::kPopupSlotCount; ++slot)
            profileMenu = profileMenu || dynamic_cast<CProfileRKeyPopup*>(dialog.Popup(slot)) != nullptr;
        EXPECT_TRUE(profileMenu);
    });
}

TEST_F(KeyboardTest, EscapeClosesAMenuAndLeavesTheMainWindowOpen)
{
    Play([&](CTarvikDlg& dialog) {
        Focus(dialog, FirstFunctionBox);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Return));
        CWndPopup* menu = OpenPopup(dialog);
        ASSERT_NE(menu, nullptr);
        const std::u16string before = dialog.FindControl(FirstFunctionBox)->GetText();
        EXPECT_TRUE(host->KeyDown(menu->Window(), VirtualKey::Escape));
        host->ProcessPending();
        EXPECT_EQ(OpenPopup(dialog), nullptr);
        EXPECT_EQ(dialog.FindControl(FirstFunctionBox)->GetText(), before);
        EXPECT_TRUE(host->KeyDown(dialog.Window(), VirtualKey::Escape));
        EXPECT_TRUE(host->IsWindow(dialog.Window()));
        EXPECT_EQ(host->ActiveModalRuns(), 1);
    });
}

// What a screen reader lists: every control that takes the focus has a role and a name in every
// language, and the focused one is marked and announced.
struct ScreenReaderTest : KeyboardTest, testing::WithParamInterface<std::u16string_view> {
    ScreenReaderTest()
    {
        CStdioFileEx selection;
        const std::filesystem::path file = DataFolder() / "config" / kLanguageSelectionFileName;
        EXPECT_TRUE(selection.Open(file, CStdioFileEx::Mode::Write));
        selection.WriteString(std::u16string(kLanguageSelectionHeader) + u"\nLanguage=" + std::u16string(GetParam()) + u"\n");
        EXPECT_TRUE(selection.Close());
    }
};

TEST_P(ScreenReaderTest, EveryControlThatTakesTheFocusHasANameAndTheFocusIsAnnounced)
{
    Play([&](CTarvikDlg& dialog) {
        for (unsigned header : {DpiHeader, LightingHeader, PollingHeader, LiftOffHeader, DebounceHeader})
            OpenSection(dialog, header);
        const std::vector<AccessibleElement> elements = dialog.AccessibleElements();
        int focusable = 0;
        for (const AccessibleElement& element : elements) {
            if (!element.states.focusable)
                continue;
            ++focusable;
            EXPECT_FALSE(element.name.empty()) << "a control at " << element.rect.left << "," << element.rect.top
                                               << " of role " << int(element.role) << " has no name";
        }
        EXPECT_GE(focusable, 30);

        (void)host->TakeAccessibleEvents();
        host->KeyDown(dialog.Window(), VirtualKey::Tab);
        const auto events = host->TakeAccessibleEvents();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().change, AccessibleChange::Focus);
        const std::vector<AccessibleElement> now = dialog.AccessibleElements();
        ASSERT_LT(std::size_t(events.back().index), now.size());
        EXPECT_TRUE(now[std::size_t(events.back().index)].states.focused);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenReaderTest,
                         testing::Values(kEnglishLanguageCode, kChineseLanguageCode, std::u16string_view(u"SP")),
                         [](const auto& info) { return std::string(info.index == 0 ? "English" : info.index == 1 ? "Chinese" : "Spanish"); });

// The battery's charge is a value a screen reader can read.
TEST_F(KeyboardTest, TheBatteryGaugeReportsItsCharge)
{
    Play([&](CTarvikDlg& dialog) {
        for (const AccessibleElement& element : dialog.AccessibleElements()) {
            if (element.role != AccessibleRole::ProgressBar)
                continue;
            EXPECT_EQ(element.name, UiText(AppText::BatteryPanel));
            ASSERT_TRUE(element.number.has_value());
            EXPECT_GE(element.number->current, 0);
            return;
        }
        ADD_FAILURE() << "no battery listed";
    });
}

} // namespace
} // namespace tarvik
