#pragma once

#include "platform/WindowHost.h"
#include "platform/qt/QtBackBuffer.h"

#include <QImage>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tarvik {

// A window host without a window system, for tests: windows are records whose state can be read,
// time is a virtual clock that only moves when the test says so, input is injected, and every
// modal run is played by a script the test gave beforehand.
class HeadlessWindowHost final : public WindowHost {
public:
    using ModalScript = std::function<void(WindowId)>;
    using FailureHandler = std::function<void(const std::string&)>;

    HeadlessWindowHost();

    // --- WindowHost
    WindowId CreateWindow(WindowHandler& handler, const WindowOptions& options) override;
    void DestroyWindow(WindowId window) override;
    // Fails (see setFailureHandler) when the handler still drives a window.
    void HandlerDeleted(const WindowHandler& handler) override;
    bool IsWindow(WindowId window) const override;
    WindowHandler* HandlerOf(WindowId window) const override;
    void Show(WindowId window) override;
    void Hide(WindowId window) override;
    void Minimise(WindowId window) override;
    void Restore(WindowId window) override;
    void BringToForeground(WindowId window) override;
    void SetTopmost(WindowId window, bool topmost) override;
    void SetOpacity(WindowId window, std::uint8_t alpha) override;
    void SetIcon(WindowId window, int iconResource) override;
    void SetWindowRect(WindowId window, const Rect& screenRect) override;
    WindowState GetWindowState(WindowId window) const override;
    Rect ClientRect(WindowId window) const override;
    Point ClientToScreen(WindowId window, Point p) const override;
    Point CursorPosition() const override { return cursor_; }
    MessageResult Send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void Post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void PostTask(WindowId window, std::function<void()> task) override;
    void PostClose(WindowId window) override;
    void PostQuit(int exitCode) override;
    void StartTimer(WindowId window, int timerId, int periodMs) override;
    void KillTimer(WindowId window, int timerId) override;
    void Sleep(int milliseconds) override;
    std::int64_t Now() const override { return now_; }
    int RunModal(WindowId window) override;
    void EndModal(WindowId window, int result) override;
    void SetCapture(WindowId window) override { capture_ = window; }
    void ReleaseCapture() override { capture_ = kNoWindow; }
    bool TrackMouse(WindowId window, int hoverMs) override;
    void BeginWindowDrag(WindowId window, Point p) override;
    void Invalidate(WindowId window, const Rect& r) override;
    Size FullScreenClientSize() const override { return fullScreenClient_; }
    Rect WorkArea() const override { return workArea_; }
    Rect ScreenRect(WindowId) const override { return screen_; }
    double LogicalDpiX() const override { return dpi_; }
    bool CanPlaceWindows() const override { return canPlaceWindows_; }
    bool ShiftHeld() const override { return shiftHeld_; }
    void AccessibleChanged(WindowId window, int index, AccessibleChange change) override;
    // As on a Wayland desktop: windows cannot be placed.
    void SetCanPlaceWindows(bool can) { canPlaceWindows_ = can; }

    // --- test control
    void SetScreen(Size fullScreenClient, Rect workArea, double logicalDpiX);
    // The screen every window is on.
    void SetScreenRect(const Rect& screen) { screen_ = screen; }
    // Moves the clock forward, handling queued messages and firing due timers in due order.
    void Advance(int milliseconds);
    // Handles queued messages (and those they queue) until none is left; fires overdue timers.
    void ProcessPending();
    // Waits (real time) until some thread has queued a message; false on timeout.
    bool WaitForPosted(int timeoutMs);
    // Scripts for the next modal runs, in the order they will open.
    void ExpectModal(ModalScript script);
    std::size_t UnplayedModalScripts() const { return modalScripts_.size(); }
    // What happens when a modal run opens without a script, or a script does not end its run.
    void SetFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }
    bool QuitPosted() const { return quit_; }
    // Modal runs that are open and have not been ended yet.
    int ActiveModalRuns() const;
    bool TimerRunning(WindowId window, int timerId) const;
    // The ids of the window's running timers, in ascending order.
    std::vector<int> RunningTimers(WindowId window) const;
    WindowId Captured() const { return capture_; }
    WindowId Foreground() const { return foreground_; }
    std::vector<WindowId> Windows() const;

    // Injected input, in client coordinates of the window.
    void MouseMove(WindowId window, Point p, unsigned flags = 0);
    void MouseDown(WindowId window, Point p);
    void MouseUp(WindowId window, Point p);
    void Click(WindowId window, Point p);
    void DoubleClick(WindowId window, Point p);
    void RightClick(WindowId window, Point p);
    // Turns the wheel over the point: notches > 0 up, < 0 down.
    void Wheel(WindowId window, Point p, int notches);
    // Delivered only while the window tracks the pointer (trackMouse).
    void MouseLeave(WindowId window);
    void MouseHover(WindowId window, Point p);
    // Runs the key-down pre-filter; true when the window consumed the key. With `shift`, a Shift
    // key is held while it runs.
    bool KeyDown(WindowId window, int virtualKey, bool shift = false);
    // What the program told assistive technology, oldest first; taking them empties the list.
    struct AccessibleEvent {
        WindowId window;
        int index;
        AccessibleChange change;
    };
    std::vector<AccessibleEvent> TakeAccessibleEvents();

    // Paints the window as it would appear now.
    QImage Snapshot(WindowId window);
    // Repaints the rectangle into the window's kept back buffer, as a desktop host does with an
    // invalidated part, and returns the buffer; the reference holds until the next call. A window
    // that does not exist gives a null image.
    const QImage& Paint(WindowId window, const Rect& dirty);
    bool SaveSnapshot(WindowId window, const std::string& pngPath);
    // Rectangles invalidated since the last call.
    std::vector<Rect> TakeInvalidated(WindowId window);

private:
    struct Window {
        WindowHandler* handler;
        WindowOptions options;
        WindowState state;
        bool trackingLeave = false;
        bool trackingHover = false;
        bool dragging = false;
        Point dragStart;
        Rect dragStartRect;
        std::vector<Rect> invalidated;
        QtBackBuffer backBuffer;
    };
    struct Timer {
        int period;
        std::int64_t due;
        std::uint64_t order;
    };
    enum class PostKind { Message, Task, Close, Quit };
    struct Posted {
        PostKind kind;
        WindowId window;
        std::uint32_t message;
        WParam wParam;
        LParam lParam;
        std::function<void()> task;
    };
    struct ModalRun {
        WindowId window;
        bool ended = false;
        int result = 0;
    };

    // Changes what the window shows and tells its handler when it came on screen.
    void SetShowState(WindowId window, bool visible, bool minimised);
    // The windows the owner owns directly.
    std::vector<WindowId> OwnedBy(WindowId owner) const;
    Window* Find(WindowId window);
    const Window* Find(WindowId window) const;
    void Enqueue(Posted item);
    bool HandleOnePosted();
    bool FireNextTimerDueBy(std::int64_t limit);
    void EndRunsOf(WindowId window, int result);
    void Fail(const std::string& message);

    std::map<WindowId, Window> windows_;
    WindowId nextId_ = 1;
    std::map<std::pair<WindowId, int>, Timer> timers_;
    std::uint64_t timerOrder_ = 0;
    std::int64_t now_ = 0;
    mutable std::mutex postMutex_;
    std::condition_variable posted_;
    std::deque<Posted> queue_;
    std::deque<ModalScript> modalScripts_;
    std::vector<ModalRun*> modalStack_;
    std::vector<std::pair<WindowId, int>> endedBeforeRun_;
    bool quit_ = false;
    FailureHandler onFailure_;
    WindowId capture_ = kNoWindow;
    WindowId foreground_ = kNoWindow;
    Point cursor_;
    Size fullScreenClient_{1920, 1040};
    Rect workArea_{0, 0, 1920, 1040};
    bool canPlaceWindows_ = true;
    bool shiftHeld_ = false;
    std::vector<AccessibleEvent> accessibleEvents_;
    Rect screen_{0, 0, 1920, 1080};
    double dpi_ = 96.0;
};

} // namespace tarvik
