/*
 * Tests the headless window host, which runs windows, timers, posted messages, modal runs and
 * mouse input on a virtual clock driven by Advance and Sleep. A Recorder handler logs each
 * callback with the host's time, and each test drives the host and compares the log. Modal runs
 * are scripted in advance with ExpectModal, and RunModal plays those scripts. TeardownLog records
 * the order in which windows are destroyed.
 */
#include "platform/headless/HeadlessWindowHost.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarvik {
namespace {

// Writes down what happens to it, with the time on the host's clock.
class Recorder : public WindowHandler {
public:
    // Holds the host by reference to read its clock and start drags. In the fixture the host is
    // declared first, so it outlives the recorder.
    explicit Recorder(HeadlessWindowHost& host) : host_(host) {}
    std::vector<std::string> log;
    std::function<void(int)> onTimerHook;

    void OnTimer(int timerId) override
    {
        log.push_back("timer " + std::to_string(timerId) + " @" + std::to_string(host_.Now()));
        if (onTimerHook)
            onTimerHook(timerId);
    }
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam) override
    {
        log.push_back("message " + std::to_string(message) + "/" + std::to_string(wParam));
        return LParam(message) + 1;
    }
    void OnClose() override { log.push_back("close"); }
    void OnLButtonDown(unsigned, Point p) override
    {
        log.push_back("down " + std::to_string(p.x));
        // When dragOnPress is set, a press starts a window drag, which moves the window with later
        // pointer moves.
        if (dragOnPress)
            host_.BeginWindowDrag(window, p);
    }
    void OnLButtonUp(unsigned, Point p) override { log.push_back("up " + std::to_string(p.x)); }
    void OnMouseLeave() override { log.push_back("leave"); }

    // Set by the fixture after CreateWindow returns, because the handler has to exist before its
    // window id does.
    WindowId window = kNoWindow;
    bool dragOnPress = false;

private:
    HeadlessWindowHost& host_;
};

// Members initialize in declaration order: the host, then the recorder bound to it, then a dialog
// window for the recorder at {100,100,300,200}.
struct HeadlessHostTest : ::testing::Test {
    HeadlessWindowHost host;
    Recorder recorder{host};
    WindowId window = host.CreateWindow(recorder, {WindowKind::Dialog, kNoWindow, {100, 100, 300, 200}, u"t"});
    HeadlessHostTest() { recorder.window = window; }
};

// The timers with periods 30 and 20 fire at every multiple of their period up to 60. At 60 both
// are due, and the expected order puts timer 1 first.
TEST_F(HeadlessHostTest, TimersFireInDueOrderAndRepeat)
{
    host.StartTimer(window, 1, 30);
    host.StartTimer(window, 2, 20);
    host.Advance(60);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"timer 2 @20", "timer 1 @30", "timer 2 @40", "timer 1 @60",
                                                      "timer 2 @60"}));
}

TEST_F(HeadlessHostTest, StartingATimerAgainReplacesIt)
{
    host.StartTimer(window, 30, 20);
    host.Advance(15);
    // Restarting at 15 moves the due time to 35, so nothing fires at 20.
    host.StartTimer(window, 30, 20); // a burst of edits restarts the countdown
    host.Advance(15);
    EXPECT_TRUE(recorder.log.empty());
    host.Advance(5);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"timer 30 @35"}));
}

// Sleep moves the clock 480 without firing anything. Advance(0) then fires each overdue timer
// once, earliest due first: timer 2 was due at 40, timer 1 at 100. The next round is counted from
// 480, so timer 2 fires again at 520.
TEST_F(HeadlessHostTest, SleepBlocksTimersWhichThenFireOnceInDueOrder)
{
    host.StartTimer(window, 1, 100);
    host.StartTimer(window, 2, 40);
    host.Sleep(480);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(host.Now(), 480);
    host.Advance(0);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"timer 2 @480", "timer 1 @480"}));
    host.Advance(40);
    EXPECT_EQ(recorder.log.back(), "timer 2 @520");
}

TEST_F(HeadlessHostTest, ASleepInsideATimerDelaysTheOthers)
{
    host.StartTimer(window, 1, 10);
    host.StartTimer(window, 2, 15);
    // Timer 1 fires at 10 and sleeps 100 inside its own handler, so timer 2, due at 15, fires only
    // at 110. Killing timer 1 first stops it from repeating.
    recorder.onTimerHook = [&](int id) {
        if (id == 1) {
            host.KillTimer(window, 1);
            host.Sleep(100);
        }
    };
    host.Advance(200);
    ASSERT_GE(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0], "timer 1 @10");
    EXPECT_EQ(recorder.log[1], "timer 2 @110");
}

TEST_F(HeadlessHostTest, MessagesPostedFromOtherThreadsArriveInOrder)
{
    // Posts from another thread are queued. WaitForPosted returns true once they are there, and
    // handlers run only in ProcessPending, in posting order.
    std::thread reader([&] {
        for (WParam i = 0; i < 3; ++i)
            host.Post(window, 1067, i, 0);
    });
    reader.join();
    ASSERT_TRUE(host.WaitForPosted(1000));
    EXPECT_TRUE(recorder.log.empty()); // nothing runs until the UI thread handles its queue
    host.ProcessPending();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"message 1067/0", "message 1067/1", "message 1067/2"}));
}

// Destroying the window drops its queued message, and Send to the destroyed window returns 0.
TEST_F(HeadlessHostTest, MessagesForADestroyedWindowAreDropped)
{
    host.Post(window, 5, 0, 0);
    host.DestroyWindow(window);
    host.ProcessPending();
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(host.Send(window, 5, 0, 0), 0);
}

// Writes its name into a shared log when its window is destroyed.
class TeardownLog final : public WindowHandler {
public:
    TeardownLog(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnDestroy() override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Owner owns dialog and menu, and dialog owns popup; other is unrelated. Destroying owner inside
// the dialog's modal run ends that run with 0. The windows go popup, dialog, menu, owner, and
// popup's timer stops with its window.
TEST_F(HeadlessHostTest, DestroyingAnOwnerDestroysItsOwnedWindowsDeepestFirst)
{
    std::vector<std::string> destroyed;
    TeardownLog ownerLog("owner", destroyed), dialogLog("dialog", destroyed), popupLog("popup", destroyed),
        menuLog("menu", destroyed), otherLog("other", destroyed);
    const WindowId owner = host.CreateWindow(ownerLog, {});
    const WindowId dialog = host.CreateWindow(dialogLog, {WindowKind::Dialog, owner, {}, u"dialog"});
    const WindowId popup = host.CreateWindow(popupLog, {WindowKind::Popup, dialog, {}, {}});
    const WindowId menu = host.CreateWindow(menuLog, {WindowKind::Popup, owner, {}, {}});
    const WindowId other = host.CreateWindow(otherLog, {});
    host.StartTimer(popup, 1, 10);
    host.ExpectModal([&](WindowId) { host.DestroyWindow(owner); });

    EXPECT_EQ(host.RunModal(dialog), 0) << "the owned dialog's run ends as its window goes";

    EXPECT_EQ(destroyed, (std::vector<std::string>{"popup", "dialog", "menu", "owner"}));
    for (const WindowId gone : {owner, dialog, popup, menu})
        EXPECT_FALSE(host.IsWindow(gone)) << gone;
    EXPECT_TRUE(host.IsWindow(other));
    EXPECT_FALSE(host.TimerRunning(popup, 1));
}

// HandlerDeleted for a handler whose window is already destroyed is accepted. For a handler whose
// window still exists, it reports a failure and destroys that window, which runs OnDestroy.
TEST_F(HeadlessHostTest, AHandlerDeletedBeforeItsWindowFails)
{
    std::vector<std::string> failures;
    host.SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    std::vector<std::string> destroyed;
    TeardownLog properLog("proper", destroyed), lateLog("late", destroyed);
    const WindowId proper = host.CreateWindow(properLog, {});
    const WindowId late = host.CreateWindow(lateLog, {});
    host.DestroyWindow(proper);
    host.HandlerDeleted(properLog);
    EXPECT_TRUE(failures.empty()) << "its window went first";
    host.HandlerDeleted(lateLog);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(host.IsWindow(late)) << "the window goes too, so nothing reaches the deleted handler";
    EXPECT_EQ(destroyed, (std::vector<std::string>{"proper", "late"}));
}

// Scripts play in queue order. The first runs for RunModal(window), and its nested RunModal(inner)
// plays the second, where two runs are active. The inner run returns 3, then the outer returns 7,
// and no script is left over.
TEST_F(HeadlessHostTest, ModalRunsNestAndEndWithTheirResults)
{
    Recorder innerRecorder{host};
    const WindowId inner = host.CreateWindow(innerRecorder, {WindowKind::Dialog, window, {}, u"inner"});
    int innerResult = 0;
    host.ExpectModal([&](WindowId w) {
        EXPECT_EQ(w, window);
        innerResult = host.RunModal(inner);
        host.EndModal(window, 7);
    });
    host.ExpectModal([&](WindowId w) {
        EXPECT_EQ(w, inner);
        EXPECT_EQ(host.ActiveModalRuns(), 2);
        host.EndModal(inner, 3);
    });
    EXPECT_EQ(host.RunModal(window), 7);
    EXPECT_EQ(innerResult, 3);
    EXPECT_EQ(host.UnplayedModalScripts(), 0u);
    EXPECT_FALSE(host.GetWindowState(inner).visible); // ending a dialog hides it
}

// With no script queued, RunModal returns -1 and reports a failure. A script that never calls
// EndModal reports a second failure instead of blocking.
TEST_F(HeadlessHostTest, AnUnscriptedModalRunFailsInsteadOfHanging)
{
    std::vector<std::string> failures;
    host.SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    EXPECT_EQ(host.RunModal(window), -1);
    host.ExpectModal([](WindowId) {}); // a script that forgets to end the run
    host.RunModal(window);
    EXPECT_EQ(failures.size(), 2u);
}

// An EndModal before the run is kept, so the next RunModal returns 1 at once without a script.
TEST_F(HeadlessHostTest, EndingBeforeTheRunEndsItAtOnce)
{
    host.EndModal(window, 1);
    EXPECT_EQ(host.RunModal(window), 1);
}

// A quit handled inside a modal run ends it with -1 and stays recorded in QuitPosted.
TEST_F(HeadlessHostTest, QuitEndsEveryModalRun)
{
    host.ExpectModal([&](WindowId) {
        host.PostQuit(0);
        host.ProcessPending();
    });
    EXPECT_EQ(host.RunModal(window), -1);
    EXPECT_TRUE(host.QuitPosted());
}

// SendClose calls OnClose at once; PostClose queues the close until ProcessPending.
TEST_F(HeadlessHostTest, SendCloseRunsTheCloseHandlerNow)
{
    host.SendClose(window);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"close"}));
    host.PostClose(window);
    EXPECT_EQ(recorder.log.size(), 1u);
    host.ProcessPending();
    EXPECT_EQ(recorder.log.size(), 2u);
}

// Pressing at {10,10} and moving to {40,30} shifts the window by (30,20), from {100,100,300,200}
// to {130,120,330,220}.
TEST_F(HeadlessHostTest, AWindowDragFollowsThePointerUntilRelease)
{
    recorder.dragOnPress = true;
    host.MouseDown(window, {10, 10});
    host.MouseMove(window, {40, 30});
    host.MouseUp(window, {40, 30});
    EXPECT_EQ(host.GetWindowState(window).rect, (Rect{130, 120, 330, 220}));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"down 10"})); // the drag swallows moves and release
}

// Without TrackMouse a leave is dropped. After TrackMouse only one leave is delivered, so the
// second is dropped too.
TEST_F(HeadlessHostTest, LeaveArrivesOnlyWhileTracked)
{
    host.MouseLeave(window);
    EXPECT_TRUE(recorder.log.empty());
    ASSERT_TRUE(host.TrackMouse(window, 1));
    host.MouseLeave(window);
    host.MouseLeave(window);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"leave"}));
}

} // namespace
} // namespace tarvik
