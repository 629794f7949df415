/*
 * Simulates a window system for tests. Windows are records in an id-keyed map, and posted items
 * wait in a mutex-guarded queue that only ProcessPending and Advance drain, on the caller's
 * thread. Timers fire against a virtual clock that moves only through Sleep, Advance or a firing
 * timer. RunModal does not loop: it plays a script queued by ExpectModal and expects the script to
 * end the run through EndModal. Injected input goes straight to the handler, and painting goes
 * through Qt canvases so tests can read the pixels.
 */
#include "platform/headless/HeadlessWindowHost.h"

#include <utility>

#include "platform/qt/QtCanvas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

namespace tarvik {

// By default any failure prints the message and aborts the process, so an unscripted modal run or
// a deleted live handler stops the test at once. SetFailureHandler replaces this.
HeadlessWindowHost::HeadlessWindowHost()
    : onFailure_([](const std::string& message) {
          std::cerr << "headless window host: " << message << '\n';
          std::abort();
      })
{
}

// Unknown or destroyed ids give null; every public call that looks a window up ignores such ids.
HeadlessWindowHost::Window* HeadlessWindowHost::Find(WindowId window)
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessWindowHost::Window* HeadlessWindowHost::Find(WindowId window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

void HeadlessWindowHost::Fail(const std::string& message)
{
    onFailure_(message);
}

// Ids start at 1 and only grow, so a stale id never reaches a newer window. Every window except a
// dialog starts topmost.
WindowId HeadlessWindowHost::CreateWindow(WindowHandler& handler, const WindowOptions& options)
{
    const WindowId id = nextId_++;
    Window w{&handler, options, {}, {}, {}, {}, {}, {}, {}, {}};
    w.state.rect = options.rect;
    w.state.topmost = options.kind != WindowKind::Dialog;
    windows_.emplace(id, std::move(w));
    return id;
}

std::vector<WindowId> HeadlessWindowHost::OwnedBy(WindowId owner) const
{
    // Linear scan of all windows; only direct children are returned, in ascending id order because
    // the map is ordered.
    std::vector<WindowId> owned;
    for (const auto& [id, w] : windows_)
        if (w.options.owner == owner)
            owned.push_back(id);
    return owned;
}

void HeadlessWindowHost::DestroyWindow(WindowId window)
{
    if (!Find(window))
        return;
    // Owned windows are torn down first, depth first, so a child's OnDestroy runs while its owner
    // still exists.
    for (const WindowId owned : OwnedBy(window))
        DestroyWindow(owned);
    // An owned window's teardown may have taken its owner with it.
    Window* w = Find(window);
    if (!w)
        return;
    // OnDestroy runs while the record, timers and foreground state are still in place.
    w->handler->OnDestroy();
    // Timer keys are (window, timerId) pairs, so this removes every timer of the window and none
    // fires after it is gone.
    std::erase_if(timers_, [window](const auto& entry) { return entry.first.first == window; });
    // An open modal run on this window ends with result 0, so a script that destroys its dialog
    // makes RunModal return 0.
    EndRunsOf(window, 0);
    if (capture_ == window)
        capture_ = kNoWindow;
    if (foreground_ == window)
        foreground_ = kNoWindow;
    windows_.erase(window);
}

void HeadlessWindowHost::HandlerDeleted(const WindowHandler& handler)
{
    // Only the first window driven by this handler is handled; a handler that drives no window is
    // ignored.
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&handler](const auto& entry) { return entry.second.handler == &handler; });
    if (it == windows_.end())
        return;
    const WindowId window = it->first;
    Fail("the handler of window " + std::to_string(window) + " was deleted while the window still exists");
    DestroyWindow(window);
}

bool HeadlessWindowHost::IsWindow(WindowId window) const
{
    return Find(window) != nullptr;
}

void HeadlessWindowHost::SetShowState(WindowId window, bool visible, bool minimised)
{
    Window* w = Find(window);
    if (!w)
        return;
    // OnShown fires only when the window ends up visible and its visible or minimised flag
    // changed. For example, minimising a shown window fires it again, while a second Show does
    // not.
    const bool changed = w->state.visible != visible || w->state.minimised != minimised;
    w->state.visible = visible;
    w->state.minimised = minimised;
    if (changed && visible)
        w->handler->OnShown();
}

void HeadlessWindowHost::Show(WindowId window)
{
    // Show keeps the current minimised flag.
    if (const Window* w = Find(window))
        SetShowState(window, true, w->state.minimised);
}

void HeadlessWindowHost::Hide(WindowId window)
{
    // Hiding bypasses SetShowState, so the handler is not told.
    if (Window* w = Find(window))
        w->state.visible = false;
}

// A minimised window still counts as visible.
void HeadlessWindowHost::Minimise(WindowId window) { SetShowState(window, true, true); }

void HeadlessWindowHost::Restore(WindowId window)
{
    SetShowState(window, true, false);
}

void HeadlessWindowHost::BringToForeground(WindowId window)
{
    // Bringing the current foreground window forward again does nothing.
    if (!Find(window) || foreground_ == window)
        return;
    const WindowId previous = foreground_;
    // The new foreground is recorded before either OnActivate call, so both handlers see it in
    // Foreground().
    foreground_ = window;
    if (Window* old = Find(previous))
        old->handler->OnActivate(false);
    Find(window)->handler->OnActivate(true);
}

void HeadlessWindowHost::SetTopmost(WindowId window, bool topmost)
{
    if (Window* w = Find(window))
        w->state.topmost = topmost;
}

void HeadlessWindowHost::SetOpacity(WindowId window, std::uint8_t alpha)
{
    if (Window* w = Find(window))
        w->state.opacity = alpha;
}

void HeadlessWindowHost::SetIcon(WindowId window, int iconResource)
{
    if (Window* w = Find(window))
        w->state.iconResource = iconResource;
}

void HeadlessWindowHost::SetWindowRect(WindowId window, const Rect& screenRect)
{
    if (Window* w = Find(window))
        w->state.rect = screenRect;
}

WindowState HeadlessWindowHost::GetWindowState(WindowId window) const
{
    const Window* w = Find(window);
    if (!w)
        return {};
    WindowState state = w->state;
    // Foreground is not stored per window; it is derived here from foreground_. An unknown window
    // gives a default state.
    state.foreground = foreground_ == window;
    return state;
}

Rect HeadlessWindowHost::ClientRect(WindowId window) const
{
    const Window* w = Find(window);
    // The client area is the whole window rectangle moved to the origin, with no frame subtracted.
    return w ? Rect{0, 0, w->state.rect.Width(), w->state.rect.Height()} : Rect{};
}

Point HeadlessWindowHost::ClientToScreen(WindowId window, Point p) const
{
    const Window* w = Find(window);
    // Adds the window's left and top. For an unknown window the point is returned unchanged.
    return w ? Point{p.x + w->state.rect.left, p.y + w->state.rect.top} : p;
}

MessageResult HeadlessWindowHost::Send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam)
{
    Window* w = Find(window);
    // Synchronous call into the handler; an unknown window gives 0.
    return w ? w->handler->OnMessage(message, wParam, lParam) : 0;
}

void HeadlessWindowHost::Enqueue(Posted item)
{
    {
        // Only the push is guarded, and waiters are woken after the lock is released, so a thread
        // blocked in WaitForPosted can take the lock at once.
        const std::lock_guard lock(postMutex_);
        queue_.push_back(std::move(item));
    }
    posted_.notify_all();
}

void HeadlessWindowHost::Post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam)
{
    Enqueue({PostKind::Message, window, message, wParam, lParam, {}});
}

void HeadlessWindowHost::PostTask(WindowId window, std::function<void()> task)
{
    Enqueue({PostKind::Task, window, 0, 0, 0, std::move(task)});
}

void HeadlessWindowHost::PostClose(WindowId window)
{
    Enqueue({PostKind::Close, window, 0, 0, 0, {}});
}

void HeadlessWindowHost::PostQuit(int)
{
    // The exit code is ignored; only the quit flag is kept.
    Enqueue({PostKind::Quit, kNoWindow, 0, 0, 0, {}});
}

bool HeadlessWindowHost::HandleOnePosted()
{
    Posted item;
    {
        // One item is taken under the lock and run after releasing it, so a handler that posts
        // again does not deadlock.
        const std::lock_guard lock(postMutex_);
        if (queue_.empty())
            return false;
        item = std::move(queue_.front());
        queue_.pop_front();
    }
    if (item.kind == PostKind::Quit) {
        quit_ = true;
        // Every run on the stack is marked ended with -1, including runs already ended, whose
        // result is overwritten.
        for (ModalRun* run : modalStack_) {
            run->ended = true;
            run->result = -1;
        }
    } else if (Window* w = Find(item.window)) {
        if (item.kind == PostKind::Close)
            w->handler->OnClose();
        else if (item.kind == PostKind::Task)
            item.task();
        else
            w->handler->OnMessage(item.message, item.wParam, item.lParam);
    }
    return true;
}

bool HeadlessWindowHost::WaitForPosted(int timeoutMs)
{
    std::unique_lock lock(postMutex_);
    // Returns as soon as something is queued, but does not handle it.
    return posted_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !queue_.empty(); });
}

void HeadlessWindowHost::StartTimer(WindowId window, int timerId, int periodMs)
{
    if (!Find(window))
        return;
    // A period below 1 ms becomes 1, so a timer cannot stay due at one instant forever. Restarting
    // an existing id replaces it, with its first due time one period from now and a fresh order.
    const int period = std::max(1, periodMs);
    timers_[{window, timerId}] = Timer{period, now_ + period, timerOrder_++};
}

void HeadlessWindowHost::KillTimer(WindowId window, int timerId)
{
    timers_.erase({window, timerId});
}

bool HeadlessWindowHost::TimerRunning(WindowId window, int timerId) const
{
    return timers_.contains({window, timerId});
}

std::vector<int> HeadlessWindowHost::RunningTimers(WindowId window) const
{
    std::vector<int> ids;
    for (const auto& [key, timer] : timers_)
        if (key.first == window)
            ids.push_back(key.second);
    return ids;
}

void HeadlessWindowHost::Sleep(int milliseconds)
{
    // Only moves the clock; timers that fall due here fire at the next ProcessPending or Advance.
    // Negative values count as 0.
    now_ += std::max(0, milliseconds);
}

bool HeadlessWindowHost::FireNextTimerDueBy(std::int64_t limit)
{
    auto next = timers_.end();
    // Of the timers due at or before the limit, the one with the earliest due time wins. Ties go
    // to the lowest order, which is the timer started or last fired earliest.
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due > limit)
            continue;
        if (next == timers_.end() || it->second.due < next->second.due ||
            (it->second.due == next->second.due && it->second.order < next->second.order))
            next = it;
    }
    if (next == timers_.end())
        return false;
    const auto [window, timerId] = next->first;
    // The clock jumps to the due time but never goes back. For example, a 100 ms timer due at 100
    // fires at 350 after Sleep(350), and is next due at 450.
    now_ = std::max(now_, next->second.due);
    // A timer that fell behind (the thread slept) fires once and then keeps its period from now.
    next->second.due = now_ + next->second.period;
    next->second.order = timerOrder_++;
    if (Window* w = Find(window))
        w->handler->OnTimer(timerId);
    return true;
}

void HeadlessWindowHost::ProcessPending()
{
    // Queued items run one at a time first, then any timer due now, repeating until neither is
    // left. A firing moves that timer's due time past now, so the loop ends unless handlers keep
    // posting.
    while (HandleOnePosted() || FireNextTimerDueBy(now_)) {
    }
}

void HeadlessWindowHost::Advance(int milliseconds)
{
    // For example, with the clock at 0 and timers due at 30 and 50, Advance(40) fires the first at
    // 30, draining the queue after it so posted work runs at that time. The clock then stops at
    // 40, and the second timer waits.
    const std::int64_t target = now_ + std::max(0, milliseconds);
    ProcessPending();
    while (FireNextTimerDueBy(target))
        ProcessPending();
    now_ = std::max(now_, target);
    ProcessPending();
}

void HeadlessWindowHost::ExpectModal(ModalScript script) { modalScripts_.push_back(std::move(script)); }

int HeadlessWindowHost::RunModal(WindowId window)
{
    // No script is used when the window is unknown or quit was posted.
    if (!Find(window) || quit_)
        return -1;
    const auto early = std::find_if(endedBeforeRun_.begin(), endedBeforeRun_.end(),
                                    [window](const auto& e) { return e.first == window; });
    // An EndModal that came before this run is consumed here, and its result is returned without a
    // script.
    if (early != endedBeforeRun_.end()) {
        const int result = early->second;
        endedBeforeRun_.erase(early);
        Hide(window);
        return result;
    }
    if (modalScripts_.empty()) {
        Fail("a modal run opened with no script for it");
        return -1;
    }
    ModalScript script = std::move(modalScripts_.front());
    modalScripts_.pop_front();
    // The run lives on this frame and is removed from modalStack_ before returning, so no pointer
    // to it outlives the call. Nested RunModal calls inside the script push their own runs.
    ModalRun run{window};
    modalStack_.push_back(&run);
    script(window);
    std::erase(modalStack_, &run);
    if (!run.ended)
        Fail("a modal run's script returned without ending the run");
    // The window is hidden after every run, ended properly or not.
    Hide(window);
    return run.result;
}

int HeadlessWindowHost::ActiveModalRuns() const
{
    // Runs already ended stay on the stack until their script returns, but are not counted.
    return int(std::count_if(modalStack_.begin(), modalStack_.end(), [](const ModalRun* run) { return !run->ended; }));
}

void HeadlessWindowHost::EndRunsOf(WindowId window, int result)
{
    // Ends every open run on the window, nested ones included.
    for (ModalRun* run : modalStack_) {
        if (run->window == window && !run->ended) {
            run->ended = true;
            run->result = result;
        }
    }
}

void HeadlessWindowHost::EndModal(WindowId window, int result)
{
    const bool running = std::any_of(modalStack_.begin(), modalStack_.end(),
                                     [window](const ModalRun* run) { return run->window == window && !run->ended; });
    // With no open run on the window, the result is kept for its next RunModal. For example,
    // EndModal(id, 2) during a dialog's setup makes its later RunModal return 2 without a script.
    if (running)
        EndRunsOf(window, result);
    else
        endedBeforeRun_.emplace_back(window, result);
}

bool HeadlessWindowHost::TrackMouse(WindowId window, int)
{
    Window* w = Find(window);
    if (!w)
        return false;
    // The hover time is ignored. Both leave and hover are armed, and each is delivered at most
    // once until the next TrackMouse.
    w->trackingLeave = true;
    w->trackingHover = true;
    return true;
}

void HeadlessWindowHost::BeginWindowDrag(WindowId window, Point p)
{
    if (Window* w = Find(window)) {
        w->dragging = true;
        // The drag start is kept in screen coordinates, together with the window rectangle at that
        // moment.
        w->dragStart = ClientToScreen(window, p);
        w->dragStartRect = w->state.rect;
    }
}

void HeadlessWindowHost::Invalidate(WindowId window, const Rect& r)
{
    // Only accumulated; nothing is repainted. Tests read them through TakeInvalidated.
    if (Window* w = Find(window))
        w->invalidated.push_back(r);
}

void HeadlessWindowHost::SetScreen(Size fullScreenClient, Rect workArea, double logicalDpiX)
{
    // ScreenRect is kept separately and set through SetScreenRect.
    fullScreenClient_ = fullScreenClient;
    workArea_ = workArea;
    dpi_ = logicalDpiX;
}

std::vector<WindowId> HeadlessWindowHost::Windows() const
{
    std::vector<WindowId> ids;
    for (const auto& [id, w] : windows_)
        ids.push_back(id);
    return ids;
}

WindowHandler* HeadlessWindowHost::HandlerOf(WindowId window) const
{
    const Window* w = Find(window);
    return w ? w->handler : nullptr;
}

void HeadlessWindowHost::MouseMove(WindowId window, Point p, unsigned flags)
{
    Window* w = Find(window);
    if (!w)
        return;
    // The cursor is kept in screen coordinates.
    cursor_ = ClientToScreen(window, p);
    if (w->dragging) {
        // During a drag the window moves by the cursor's offset from the drag start, and the
        // handler gets no move. For example, a drag begun at screen x 110 on a window at left 100
        // that reaches x 150 puts left at 140.
        w->state.rect = w->dragStartRect.Translated(cursor_.x - w->dragStart.x, cursor_.y - w->dragStart.y);
        return;
    }
    w->handler->OnMouseMove(flags, p);
}

void HeadlessWindowHost::MouseDown(WindowId window, Point p)
{
    if (Window* w = Find(window)) {
        cursor_ = ClientToScreen(window, p);
        // Always reported with only the left button flag.
        w->handler->OnLButtonDown(MouseFlags::LeftButton, p);
    }
}

void HeadlessWindowHost::MouseUp(WindowId window, Point p)
{
    Window* w = Find(window);
    if (!w)
        return;
    cursor_ = ClientToScreen(window, p);
    // Releasing ends a drag without an OnLButtonUp.
    if (w->dragging) {
        w->dragging = false;
        return;
    }
    w->handler->OnLButtonUp(0, p);
}

void HeadlessWindowHost::Click(WindowId window, Point p)
{
    // The move comes first, so a drag in progress moves the window instead of reaching the
    // handler.
    MouseMove(window, p);
    MouseDown(window, p);
    MouseUp(window, p);
}

void HeadlessWindowHost::DoubleClick(WindowId window, Point p)
{
    // Follows the desktop order: down and up, then the double-click message in place of a second
    // down, then up.
    Click(window, p);
    if (Window* w = Find(window))
        w->handler->OnLButtonDblClk(MouseFlags::LeftButton, p);
    MouseUp(window, p);
}

void HeadlessWindowHost::RightClick(WindowId window, Point p)
{
    MouseMove(window, p);
    // Only the button-up is delivered; there is no right-button down.
    if (Window* w = Find(window))
        w->handler->OnRButtonUp(0, p);
}

void HeadlessWindowHost::Wheel(WindowId window, Point p, int notches)
{
    MouseMove(window, p);
    if (Window* w = Find(window))
        w->handler->OnMouseWheel(notches, p);
}

void HeadlessWindowHost::MouseLeave(WindowId window)
{
    Window* w = Find(window);
    if (!w || !w->trackingLeave)
        return;
    // Clearing both flags means neither event repeats until TrackMouse is called again.
    w->trackingLeave = false;
    w->trackingHover = false;
    w->handler->OnMouseLeave();
}

void HeadlessWindowHost::MouseHover(WindowId window, Point p)
{
    Window* w = Find(window);
    if (!w || !w->trackingHover)
        return;
    // Clears only the hover flag, so the leave event stays armed.
    w->trackingHover = false;
    cursor_ = ClientToScreen(window, p);
    w->handler->OnMouseHover(p);
}

bool HeadlessWindowHost::KeyDown(WindowId window, int virtualKey, bool shift)
{
    Window* w = Find(window);
    // shiftHeld_ is true only while the pre-filter runs, so ShiftHeld() reflects the argument
    // inside the handler. An unknown window consumes nothing.
    shiftHeld_ = shift;
    const bool consumed = w && w->handler->PreTranslateKeyDown(virtualKey);
    shiftHeld_ = false;
    return consumed;
}

void HeadlessWindowHost::AccessibleChanged(WindowId window, int index, AccessibleChange change)
{
    accessibleEvents_.push_back({window, index, change});
}

std::vector<HeadlessWindowHost::AccessibleEvent> HeadlessWindowHost::TakeAccessibleEvents()
{
    // Hands over the list and leaves an empty one.
    return std::exchange(accessibleEvents_, {});
}

QImage HeadlessWindowHost::Snapshot(WindowId window)
{
    Window* w = Find(window);
    if (!w)
        return {};
    const Rect client = ClientRect(window);
    // Each snapshot paints the whole client area onto a fresh canvas of client size, independent
    // of the back buffer.
    QtCanvas canvas(client.GetSize());
    w->handler->OnPaint(canvas, client);
    return canvas.GetImage();
}

const QImage& HeadlessWindowHost::Paint(WindowId window, const Rect& dirty)
{
    // Static, so the reference returned for an unknown window stays valid for the whole program.
    static const QImage kNone;
    Window* w = Find(window);
    if (!w)
        return kNone;
    w->backBuffer.Paint(*w->handler, ClientRect(window).GetSize(), dirty);
    return w->backBuffer.GetImage();
}

bool HeadlessWindowHost::SaveSnapshot(WindowId window, const std::string& pngPath)
{
    const QImage image = Snapshot(window);
    // False when the window does not exist or the PNG cannot be written.
    return !image.isNull() && image.save(QString::fromStdString(pngPath), "PNG");
}

std::vector<Rect> HeadlessWindowHost::TakeInvalidated(WindowId window)
{
    Window* w = Find(window);
    // Hands over the window's list and empties it; an unknown window gives an empty list.
    return w ? std::exchange(w->invalidated, {}) : std::vector<Rect>{};
}

} // namespace tarvik
