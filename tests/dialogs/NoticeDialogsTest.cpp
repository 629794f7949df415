/*
 * Checks the small notice dialogs: how the attention dialog ends and what it draws, which inputs
 * confirm the factory-reset dialog, and that the progress dialog fills and closes itself. Each
 * test runs a dialog through the fixture's Play, acts with clicks and keys on the headless host,
 * then checks the returned DialogResult and the open-dialog table. Time passes only through
 * host.Advance, so the progress timing is measured in simulated milliseconds.
 */
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "dialogs/CProgressBarDlg.h"

#include "DialogFixture.h"

#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "settings/SettingsStores.h"
#include "ui/DialogPtr.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvik {
namespace {

struct NoticeDialogsTest : test::DialogFixture {};

// The OK button and Enter give Ok, the close button and Escape give Cancel, and a click on the
// message text ends nothing. The dialog is in the open-dialog table while running and gone from it
// afterwards.
TEST_F(NoticeDialogsTest, TheAttentionDialogEndsByItsButtonsAndKeys)
{
    struct Case {
        const char* name;
        std::function<void(HeadlessWindowHost&, WindowId)> act;
        int result;
    } const cases[] = {
        {"OK button",
         [](HeadlessWindowHost& h, WindowId w) {
             h.Click(w, Centre({240, 70, 309, 90}));
         },
         DialogResult::Ok},
        {"close button",
         [](HeadlessWindowHost& h, WindowId w) {
             h.Click(w, Centre({300, 4, 315, 19}));
         },
         DialogResult::Cancel},
        {"Enter", [](HeadlessWindowHost& h, WindowId w) { h.KeyDown(w, VirtualKey::Return); }, DialogResult::Ok},
        {"Escape", [](HeadlessWindowHost& h, WindowId w) { h.KeyDown(w, VirtualKey::Escape); }, DialogResult::Cancel},
    };
    for (const Case& c : cases) {
        CAttentionDlg dialog(platform, u"Attention", u"Something happened.", kNoWindow);
        const int result = Play(dialog, [&](WindowId w) {
            EXPECT_EQ(OpenDialogs().At(0), w) << c.name;
            // The click on the message comes before the action, so a dialog that ended on any
            // click would fail the ActiveModalRuns check.
            host.Click(w, {150, 50}); // the message is not a button: nothing ends
            EXPECT_EQ(host.ActiveModalRuns(), 1);
            c.act(host, w);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(OpenDialogs().Count(), 0) << c.name;
    }
}

// The long message must wrap, so both text bands of the 319 by 102 snapshot need light pixels. The
// dialog is created modeless so it can be drawn without a modal run.
TEST_F(NoticeDialogsTest, TheAttentionDialogShowsItsMessageAndFrame)
{
    const auto dialog = MakeDialog<CAttentionDlg>(
        platform, u"Attention", u"No mouse found. Connect the mouse with its cable or plug in the receiver.", kNoWindow);
    dialog->CreateModeless();
    const QImage shot = host.Snapshot(dialog->Window());
    ASSERT_EQ(shot.size(), QSize(319, 102));
    // Light text pixels in the message band, on both of its lines.
    const auto lightRowsIn = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (qGray(shot.pixel(x, y)) > 150) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    EXPECT_GT(lightRowsIn(34, 50), 0);
    EXPECT_GT(lightRowsIn(50, 66), 0);
    EXPECT_EQ(dialog->Message(), u"No mouse found. Connect the mouse with its cable or plug in the receiver.");
}

// Enter and OK confirm, while Cancel and close decline. Escape is taken by the dialog but leaves
// it open, so a reset never follows from Escape.
TEST_F(NoticeDialogsTest, TheFactoryResetIsConfirmedOnlyOnPurpose)
{
    struct Case {
        const char* name;
        std::function<void(HeadlessWindowHost&, WindowId)> act;
        int result;
    } const cases[] = {
        {"Enter", [](HeadlessWindowHost& h, WindowId w) { h.KeyDown(w, VirtualKey::Return); }, DialogResult::Ok},
        {"OK",
         [](HeadlessWindowHost& h, WindowId w) {
             h.Click(w, Centre({260, 110, 329, 130}));
         },
         DialogResult::Ok},
        {"cancel",
         [](HeadlessWindowHost& h, WindowId w) {
             h.Click(w, Centre({350, 110, 419, 130}));
         },
         DialogResult::Cancel},
        {"close",
         [](HeadlessWindowHost& h, WindowId w) {
             h.Click(w, Centre({405, 4, 420, 19}));
         },
         DialogResult::Cancel},
    };
    for (const Case& c : cases) {
        CFirmwareResetDlg dialog(platform, kNoWindow);
        const int result = Play(dialog, [&](WindowId w) {
            EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape)); // swallowed, changes nothing
            EXPECT_EQ(host.ActiveModalRuns(), 1);
            c.act(host, w);
        });
        EXPECT_EQ(result, c.result) << c.name;
    }
}

// Over about half a second the bar fills from left to right and the dialog then ends itself with
// Ok. It is never entered in the open-dialog table.
TEST_F(NoticeDialogsTest, TheProgressBarFillsAndClosesByItselfInHalfASecond)
{
    CProgressBarDlg dialog(platform, u"Saving", u"", kNoWindow);
    std::int64_t endedAfter = 0;
    const int result = Play(dialog, [&](WindowId w) {
        EXPECT_EQ(OpenDialogs().Count(), 0); // never in the open-dialog table
        const std::int64_t start = host.Now();
        host.Advance(250);
        EXPECT_GT(dialog.Progress(), 40);
        EXPECT_LT(dialog.Progress(), 60);
        const QImage halfway = host.Snapshot(w);
        // A row inside the bar, chosen so pixel 10 falls in the filled part and pixel 400 in the
        // empty part at halfway.
        const int barY = 66 + 6;
        EXPECT_NE(halfway.pixel(10, barY), halfway.pixel(400, barY)); // filled on the left only
        // Steps of 10 ms until the dialog ends, capped at 2 s of simulated time; a dialog that
        // never closes then fails the bounds below instead of looping forever.
        while (host.ActiveModalRuns() > 0 && host.Now() - start < 2000)
            host.Advance(10);
        endedAfter = host.Now() - start;
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_GE(endedAfter, 500);
    // The 40 ms above 500 allow for the 10 ms step size and the tick on which the dialog notices
    // the time is up.
    EXPECT_LE(endedAfter, 540);
}

} // namespace
} // namespace tarvik
