/*
 * Drives CDlgBase through a headless platform to check its window and input behaviour. It covers
 * centring on the work area, creating controls once, dragging the window from empty space, and
 * routing hover, press and right clicks to controls. It also covers which area a click repaints,
 * painting only visible controls inside the dirty part, ending a modal run, the order controls are
 * deleted in, owned windows, and the frame inset and average colour. ProbeControl logs every call
 * into a shared vector, so tests compare call sequences. TestDialog builds probes from its layout
 * when InitUI runs, and the fixture opens it modeless, then clears the log.
 */
#include "ui/CDlgBase.h"

#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QtImage.h"
#include "settings/SettingsStores.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/UiResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvik {
namespace {

// A control that writes down every call it gets and reports a look change when told to.
class ProbeControl : public CControlBase {
public:
    ProbeControl(CDlgBase& parent, unsigned id, const Rect& rect, std::vector<std::string>& log)
        : CControlBase(parent, id, rect, u"", 1, 1, 0), log_(log)
    {
    }
    bool changes = true;
    std::string Name() const { return std::to_string(Id()); }
    void Draw(Canvas& canvas, const Rect&) override
    {
        log_.push_back("draw " + Name());
        canvas.FillRect(rect_, 0x0000FF);
    }
    bool OnMouseMove(unsigned, Point) override { return Note("move"); }
    bool OnLButtonDown(unsigned, Point) override { return Note("down"); }
    // Only a release inside the control's own rectangle counts as a click, so a release outside
    // logs "up" and notifies nothing.
    bool OnLButtonUp(unsigned, Point p) override
    {
        Note("up");
        if (rect_.Contains(p))
            NotifyEvent(ControlEvent::Click);
        return changes;
    }
    bool OnRButtonUp(unsigned, Point) override { return Note("right"); }
    bool OnLButtonDblClk(unsigned, Point) override { return Note("double"); }
    void ReleaseImages() override { Note("release"); }
    // Logging in the destructor lets tests see the order in which the dialog deletes its controls.
    ~ProbeControl() override { log_.push_back("delete " + Name()); }

private:
    bool Note(const std::string& what)
    {
        log_.push_back(what + " " + Name());
        return changes;
    }
    // Held by reference, so the vector must outlive every probe that writes to it.
    std::vector<std::string>& log_;
};

class TestDialog : public CDlgBase {
public:
    // The fixed 300 by 200 size gives the centring and drag tests known numbers.
    TestDialog(Platform& platform, std::vector<std::string>& log, WindowId owner = kNoWindow)
        : CDlgBase(platform, owner, TheUiTexts()), log_(log)
    {
        windowWidth = 300;
        windowHeight = 200;
    }
    // Pairs of list index and rectangle; InitUI turns each pair into one ProbeControl.
    std::vector<std::pair<int, Rect>> layout;
    int initCalls = 0;

    void InitUI(const Rect&) override
    {
        ++initCalls;
        // The guard keeps a second InitUI call from adding a second set of controls.
        if (controlsCreated)
            return;
        controlsCreated = true;
        // Ids are 3000, plus the list's current size, plus 100 per list index. So list 0 gets 3000
        // then 3001, and the first control of list 1 is 3100.
        for (const auto& [list, rect] : layout)
            AddControl(list, std::make_unique<ProbeControl>(*this, 3000u + unsigned(List(list).size()) + 100u * unsigned(list),
                                                            rect, log_));
    }
    // Control 3001 stands for a section header, whose click changes the whole window.
    bool RepaintsWindowAfterClick(unsigned id) const override { return id == 3001; }
    void DrawWindow(Canvas& canvas, const Rect& client) override
    {
        canvas.FillRect(client, averageFrameColor);
        DrawControls(canvas, client);
    }
    // Only valid for ids the layout created, since every control this dialog adds is a
    // ProbeControl.
    ProbeControl* Control(unsigned id) { return static_cast<ProbeControl*>(FindControl(id)); }
    using CDlgBase::frameHeight;
    using CDlgBase::frameInset;
    using CDlgBase::frameWidth;
    using CDlgBase::averageFrameColor;

private:
    std::vector<std::string>& log_;
};

// Each test gets a fresh headless platform, log and dialog, built in this order. The dialog comes
// last because it needs the platform and the log.
struct DlgBaseTest : ::testing::Test {
    HeadlessInstanceRegistry registry;
    HeadlessPlatform platform{registry, "/nonexistent", "/nonexistent"};
    HeadlessWindowHost& host = platform.Host();
    std::vector<std::string> log;
    TestDialog dialog{platform, log};

    // The window must be destroyed before the dialog is, or the host reports a failure, as
    // ADialogDeletedBeforeItsWindowIsCaught shows.
    ~DlgBaseTest() override { dialog.DestroyWindow(); }
    void Open(std::vector<std::pair<int, Rect>> layout)
    {
        dialog.layout = std::move(layout);
        dialog.CreateModeless();
        // Clearing after showing drops whatever was logged while the window opened, so tests see
        // only their own input.
        log.clear();
    }
    WindowId Window() const { return dialog.Window(); }
};

TEST_F(DlgBaseTest, InitialisationSizesCentresAndCreatesControlsOnce)
{
    host.SetScreen({1000, 800}, {0, 0, 1000, 800}, 96);
    Open({{0, {10, 10, 50, 30}}});
    // A 300 by 200 window centred on a 1000 by 800 work area: left is (1000 - 300) / 2 = 350 and
    // top is (800 - 200) / 2 = 300.
    EXPECT_EQ(host.GetWindowState(Window()).rect, (Rect{350, 300, 650, 500}));
    EXPECT_TRUE(host.GetWindowState(Window()).visible);
    EXPECT_EQ(host.GetWindowState(Window()).iconResource, kAppIconResource);
    dialog.InitUI(host.ClientRect(Window()));
    // CreateModeless ran InitUI once and the direct call makes two, yet there is still only one
    // control.
    EXPECT_EQ(dialog.initCalls, 2);
    EXPECT_EQ(dialog.List(0).size(), 1u);
}

TEST_F(DlgBaseTest, APressOffTheControlsDragsTheWindow)
{
    Open({{0, {10, 10, 50, 30}}, {1, {60, 10, 90, 30}}});
    // Id 3100 is the first control of list 1, the one sitting at 70,20.
    dialog.Control(3100)->SetVisible(false); // hidden
    const Rect before = host.GetWindowState(Window()).rect;
    for (Point p : {Point{200, 150}, Point{70, 20}}) { // empty space; the hidden control
        host.MouseMove(Window(), p);
        host.MouseDown(Window(), p);
        host.MouseMove(Window(), {p.x + 5, p.y + 7});
        host.MouseUp(Window(), {p.x + 5, p.y + 7});
    }
    // Two drags of 5 by 7 each move the window by 10 by 14, so a press on a hidden control drags
    // just as empty space does.
    EXPECT_EQ(host.GetWindowState(Window()).rect, before.Translated(10, 14));
    EXPECT_EQ(dialog.PressedControl(), nullptr);
}

TEST_F(DlgBaseTest, APressOnAControlNeverDrags)
{
    Open({{0, {10, 10, 50, 30}}});
    const Rect before = host.GetWindowState(Window()).rect;
    host.MouseMove(Window(), {20, 20});
    host.MouseDown(Window(), {20, 20});
    // A press on a control captures the pointer to the window, and the release gives the capture
    // up.
    EXPECT_EQ(host.Captured(), Window());
    host.MouseMove(Window(), {150, 150});
    host.MouseUp(Window(), {150, 150});
    EXPECT_EQ(host.GetWindowState(Window()).rect, before);
    EXPECT_EQ(host.Captured(), kNoWindow);
    // While pressed, the move to 150,150 reaches no control, and the release off the control
    // notifies no click.
    EXPECT_EQ(log, (std::vector<std::string>{"move 3000", "down 3000", "up 3000"}));
}

TEST_F(DlgBaseTest, TheLaterOfOverlappingControlsIsHotAndBothSeeTheMove)
{
    Open({{0, {10, 10, 50, 50}}, {1, {30, 30, 80, 80}}});
    host.MouseMove(Window(), {40, 40});
    // Both controls cover 40,40. The one added later becomes hot, yet the move reaches each
    // control in turn, in list order.
    EXPECT_EQ(dialog.HotControl(), dialog.Control(3100));
    EXPECT_EQ(log, (std::vector<std::string>{"move 3000", "move 3100"}));
}

TEST_F(DlgBaseTest, HoverStaysWithThePressedControlUntilRelease)
{
    Open({{0, {10, 10, 50, 30}}, {0, {60, 10, 90, 30}}});
    host.MouseMove(Window(), {20, 20});
    host.MouseDown(Window(), {20, 20});
    log.clear();
    host.MouseMove(Window(), {70, 20}); // over the other control, button held
    // While the button is held, moves reach no control, not even the pressed one.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dialog.HotControl(), dialog.Control(3000));
    host.MouseUp(Window(), {70, 20}); // released outside: no click, hover ends
    EXPECT_EQ(log, (std::vector<std::string>{"up 3000"}));
    EXPECT_EQ(dialog.HotControl(), nullptr);
    EXPECT_EQ(dialog.LastPointerPosition(), (Point{-1, -1}));
}

TEST_F(DlgBaseTest, RightClicksReachOnlyControlsOfTheFirstList)
{
    Open({{0, {10, 10, 50, 30}}, {1, {60, 10, 90, 30}}});
    host.RightClick(Window(), {70, 20});
    // Control 3100 lies under the pointer, but being in list 1 it gets no right click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "right 3100"), 0);
    host.RightClick(Window(), {20, 20});
    EXPECT_EQ(std::count(log.begin(), log.end(), "right 3000"), 1);
}

TEST_F(DlgBaseTest, ClickRepaintsTheControlOrTheWholeWindowForTabsAndHeaders)
{
    Open({{0, {10, 10, 50, 30}}, {0, {60, 10, 90, 30}}}); // ids 3000 and 3001, a section header
    host.Click(Window(), {20, 20});
    auto dirty = host.TakeInvalidated(Window());
    ASSERT_FALSE(dirty.empty());
    // An ordinary control's click invalidates just its own rectangle, which comes last among the
    // dirty parts.
    EXPECT_EQ(dirty.back(), (Rect{10, 10, 50, 30}));
    host.Click(Window(), {70, 20});
    dirty = host.TakeInvalidated(Window());
    ASSERT_FALSE(dirty.empty());
    // For 3001, RepaintsWindowAfterClick answers true, so its click invalidates the whole client
    // area.
    EXPECT_EQ(dirty.back(), host.ClientRect(Window()));
}

TEST_F(DlgBaseTest, PaintingSkipsHiddenControlsAndThoseOutsideThePaintedPart)
{
    Open({{0, {10, 10, 50, 30}}, {0, {60, 10, 90, 30}}, {2, {100, 10, 120, 30}}});
    // Hiding list 2 leaves control 3200 out of the full paint.
    dialog.ShowList(2, 0);
    host.Snapshot(Window());
    EXPECT_EQ(log, (std::vector<std::string>{"draw 3000", "draw 3001"}));
    log.clear();
    // Painting only 0,0 to 55,40 reaches 3000, which spans x 10 to 50, but not 3001, which starts
    // at x 60.
    dialog.OnPaint(*platform.GetGraphics().CreateCanvas({300, 200}), {0, 0, 55, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"draw 3000"}));
}

TEST_F(DlgBaseTest, OkAndCancelEndTheRunAfterReleasingImages)
{
    // The layout is set directly because DoModal shows the window itself.
    dialog.layout = {{0, {10, 10, 50, 30}}};
    // The callback runs during the modal run; clearing the log there keeps only what ending the
    // run causes.
    host.ExpectModal([&](WindowId w) {
        log.clear();
        host.Send(w, 2011, 0, ControlEvent::Press); // only a click counts
        host.Send(w, 2010, 0, ControlEvent::Click);
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    // Ending the run released the control's pictures, and that was the only call the control got.
    EXPECT_EQ(log, (std::vector<std::string>{"release 3000"}));
    EXPECT_FALSE(host.IsWindow(dialog.Window()));
}

TEST_F(DlgBaseTest, ControlsAreDeletedFirstListFirst)
{
    std::vector<std::string> ownLog;
    {
        TestDialog own{platform, ownLog};
        // The layout lists list 1 first, yet deletion goes through list 0 and then list 1, each in
        // insertion order: 3000, 3001, then 3100.
        own.layout = {{1, {0, 0, 1, 1}}, {0, {0, 0, 1, 1}}, {0, {0, 0, 1, 1}}};
        own.CreateModeless();
        own.DestroyWindow();
        // Clearing after DestroyWindow shows the deletions happen when the dialog leaves scope,
        // not when its window is destroyed.
        ownLog.clear();
    }
    EXPECT_EQ(ownLog, (std::vector<std::string>{"delete 3000", "delete 3001", "delete 3100"}));
}

TEST_F(DlgBaseTest, ADialogDeletedBeforeItsWindowIsCaught)
{
    std::vector<std::string> failures;
    // Host failures go into the vector so the test can count them.
    host.SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    WindowId window = kNoWindow;
    {
        TestDialog forgotten{platform, log};
        forgotten.CreateModeless();
        window = forgotten.Window();
    }
    // Destroying a dialog whose window is still open reports exactly one failure, and the window
    // is removed anyway.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(host.IsWindow(window));
}

TEST_F(DlgBaseTest, AnOwnedDialogsWindowGoesWithItsOwner)
{
    Open({});
    TestDialog owned{platform, log, Window()};
    owned.CreateModeless();
    const WindowId ownedWindow = owned.Window();
    // Destroying the owner's window also destroys the owned window and runs the owned dialog's
    // teardown.
    dialog.DestroyWindow();
    EXPECT_FALSE(host.IsWindow(ownedWindow));
    EXPECT_EQ(owned.Window(), kNoWindow) << "its own teardown ran";
}

TEST_F(DlgBaseTest, FrameInsetAndAverageColor)
{
    Open({});
    QImage small(50, 40, QImage::Format_RGB32);
    small.fill(qRgb(10, 20, 30));
    small.setPixel(0, 0, qRgb(210, 20, 30));
    dialog.frameWidth = 50;
    dialog.frameHeight = 40;
    dialog.SetFrameImage(QtImage(small));
    EXPECT_EQ(dialog.frameInset, 40); // smaller than the window: min(height, min(width, 100))
    // One pixel out of 50 by 40 has red 210 instead of 10.
    EXPECT_EQ(dialog.averageFrameColor, Rgb(10, 20, 30)); // 200 / 2000 pixels rounds down to 0
    QImage large(400, 300, QImage::Format_RGB32);
    large.fill(qRgb(1, 2, 3));
    dialog.frameWidth = 400;
    dialog.frameHeight = 300;
    dialog.SetFrameImage(QtImage(large));
    // A frame of 400 by 300 is not smaller than the 300 by 200 window, so there is no inset.
    EXPECT_EQ(dialog.frameInset, 0);
    EXPECT_EQ(dialog.averageFrameColor, Rgb(1, 2, 3));
}

// A dialog that leaves the showing to the base and only says which controls it has. Its
// controls write to `log` until the base deletes them, so the log outlives the dialog.
class CreatingDialog : public CDlgBase {
public:
    CreatingDialog(Platform& platform, std::vector<std::string>& log)
        : CDlgBase(platform, kNoWindow, TheUiTexts())
        , log(log)
    {
    }
    int creations = 0;
    std::vector<Rect> clients;
    std::vector<std::string>& log;

    // The base calls this with the client rectangle; each call adds one probe to list 0.
    void CreateControls(const Rect& client) override
    {
        ++creations;
        clients.push_back(client);
        AddControl(0, std::make_unique<ProbeControl>(*this, 3000u, Rect{10, 10, 50, 30}, log));
    }
    void DrawWindow(Canvas& canvas, const Rect& client) override { DrawControls(canvas, client); }
};

TEST_F(DlgBaseTest, ControlsAreCreatedAtTheFirstShowingOnly)
{
    // This local log hides the fixture's log. It is declared before the dialog, so it is destroyed
    // after the controls stop writing to it.
    std::vector<std::string> log;
    CreatingDialog creating{platform, log};
    std::vector<std::size_t> controlsWhileShown;
    // Three modal runs of the same dialog, each ended by a click from 2010.
    for (int showing = 0; showing < 3; ++showing) {
        host.ExpectModal([&](WindowId w) {
            controlsWhileShown.push_back(creating.List(0).size());
            host.Send(w, 2010, 0, ControlEvent::Click);
        });
        EXPECT_EQ(creating.DoModal(), DialogResult::Ok);
    }
    // Creation happened on the first showing only, with a client rectangle the size of the default
    // window.
    EXPECT_EQ(creating.creations, 1);
    EXPECT_EQ(controlsWhileShown, (std::vector<std::size_t>{1, 1, 1}));
    ASSERT_EQ(creating.clients.size(), 1u);
    EXPECT_EQ(creating.clients[0], (Rect{0, 0, CDlgBase::kDefaultWindowWidth, CDlgBase::kDefaultWindowHeight}));
}

} // namespace
} // namespace tarvik
