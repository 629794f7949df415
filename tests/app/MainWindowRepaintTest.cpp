/*
 * Checks which parts of the main window the program invalidates on status ticks and user actions,
 * with a virtual mouse on the cable. Each test first lets a status query settle and drains the
 * invalidated list, so only the change under test is measured. The last test paints only the
 * invalidated rectangles after each change and requires the result to match a full repaint.
 */
#include "MainWindowFixture.h"

#include "device/DeviceStatus.h"

#include <functional>

namespace tarvik {
namespace {

using namespace MainControl;

struct MainWindowRepaintTest : test::MainWindowFixture {
    // The smallest rectangle around all of them.
    static Rect Bounds(const std::vector<Rect>& rects)
    {
        Rect all = rects.front();
        for (const Rect& r : rects)
            all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
                   std::max(all.bottom, r.bottom)};
        return all;
    }
    // Enough status ticks for at least one status query.
    void WaitForStatusQuery() { host->Advance(21 * AppTimer::StatusPollPeriodMs); }
};

// The first wait reads battery 64 and may invalidate the gauge. The second reads the same value,
// so nothing new may be invalidated.
TEST_F(MainWindowRepaintTest, StatusTicksThatBringNothingNewInvalidateNothing)
{
    mouse->SetBattery(64);
    Play([&](CTarvikDlg& dialog) {
        WaitForStatusQuery();
        host->TakeInvalidated(dialog.Window());
        WaitForStatusQuery();
        EXPECT_TRUE(host->TakeInvalidated(dialog.Window()).empty());
    });
}

TEST_F(MainWindowRepaintTest, ANewBatteryLevelInvalidatesOnlyTheBatteryControls)
{
    mouse->SetBattery(64);
    Play([&](CTarvikDlg& dialog) {
        WaitForStatusQuery();
        host->TakeInvalidated(dialog.Window());
        mouse->SetBattery(30);
        WaitForStatusQuery();
        const std::vector<Rect> invalidated = host->TakeInvalidated(dialog.Window());
        const Rect gauge = dialog.FindControl(BatteryGauge)->GetRect();
        const Rect text = dialog.FindControl(BatteryPercent)->GetRect();
        EXPECT_NE(std::find(invalidated.begin(), invalidated.end(), gauge), invalidated.end());
        EXPECT_NE(std::find(invalidated.begin(), invalidated.end(), text), invalidated.end());
        // Every invalidated rectangle must be exactly the gauge's or the percent text's, not a
        // union or a larger area.
        for (const Rect& r : invalidated)
            EXPECT_TRUE(r == gauge || r == text) << r.left << "," << r.top << " " << r.Width() << "x" << r.Height();
    });
}

// What changes the window, and how: each case is followed by a repaint of only what it invalidated.
struct Change {
    const char* name;
    std::function<void(MainWindowRepaintTest&, CTarvikDlg&)> act;
};

// The changes run in order on one window: "section closed" clicks the polling header that the
// previous change opened.
TEST_F(MainWindowRepaintTest, RepaintingOnlyTheInvalidatedPartsGivesTheWholePicture)
{
    const std::vector<Change> changes{
        {"battery level",
         [](auto& t, auto&) {
             t.mouse->SetBattery(12);
             t.WaitForStatusQuery();
         }},
        {"charging",
         [](auto& t, auto&) {
             t.mouse->SetChargeByte(1);
             t.WaitForStatusQuery();
         }},
        {"polling rate",
         [](auto& t, auto& d) {
             t.OpenSection(d, PollingHeader);
             // The fourth polling rate, counted from FirstPollingRate.
             t.ClickControl(d, FirstPollingRate + 3);
         }},
        {"section closed", [](auto& t, auto& d) { t.ClickControl(d, PollingHeader); }},
        {"pointer over a control",
         [](auto& t, auto& d) {
             const Rect r = d.FindControl(Close)->GetRect();
             t.host->MouseMove(d.Window(), {r.left + 1, r.top + 1});
         }},
    };
    mouse->SetBattery(64);
    Play([&](CTarvikDlg& dialog) {
        host->Advance(AppTimer::ApplyPassDelayMs);
        const Rect client = host->ClientRect(dialog.Window());
        // A full first paint gives the host a complete picture, which the partial paints then
        // update.
        host->Paint(dialog.Window(), client);
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            host->TakeInvalidated(dialog.Window());
            change.act(*this, dialog);
            host->Advance(AppTimer::ApplyPassDelayMs);
            const std::vector<Rect> invalidated = host->TakeInvalidated(dialog.Window());
            ASSERT_FALSE(invalidated.empty());
            for (const Rect& r : invalidated)
                host->Paint(dialog.Window(), r);
            // The picture built from the partial paints must equal a fresh full snapshot; any
            // stale area means a change painted outside what it invalidated.
            EXPECT_TRUE(host->Paint(dialog.Window(), {}) == host->Snapshot(dialog.Window()));
        }
    });
}

} // namespace
} // namespace tarvik
