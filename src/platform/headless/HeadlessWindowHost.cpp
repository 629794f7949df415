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

HeadlessWindowHost::HeadlessWindowHost()
    : onFailure_([](const std::string& message) {
          std::cerr << "headless window host: " << message << '\n';
          std::abort();
      })
{
}

HeadlessWindowHost::Window* HeadlessWindowHost::find(WindowId window)
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessWindowHost::Window* HeadlessWindowHost::find(WindowId window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

void HeadlessWindowHost::fail(const std::string& message) { onFailure_(message); }

WindowId HeadlessWindowHost::createWindow(WindowHandler& handler, const WindowOptions& options)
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
    std::vector<WindowId> owned;
    for (const auto& [id, w] : windows_)
        if (w.options.owner == owner)
            owned.push_back(id);
    return owned;
}

void HeadlessWindowHost::destroyWindow(WindowId window)
{
    if (!find(window))
        return;
    for (const WindowId owned : OwnedBy(window))
        destroyWindow(owned);
    // An owned window's teardown may have taken its owner with it.
    Window* w = find(window);
    if (!w)
        return;
    w->handler->OnDestroy();
    std::erase_if(timers_, [window](const auto& entry) { return entry.first.first == window; });
    EndRunsOf(window, 0);
    if (capture_ == window)
        capture_ = kNoWindow;
    if (foreground_ == window)
        foreground_ = kNoWindow;
    windows_.erase(window);
}

void HeadlessWindowHost::HandlerDeleted(const WindowHandler& handler)
{
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&handler](const auto& entry) { return entry.second.handler == &handler; });
    if (it == windows_.end())
        return;
    const WindowId window = it->first;
    fail("the handler of window " + std::to_string(window) + " was deleted while the window still exists");
    destroyWindow(window);
}

bool HeadlessWindowHost::isWindow(WindowId window) const { return find(window) != nullptr; }

void HeadlessWindowHost::SetShowState(WindowId window, bool visible, bool minimised)
{
    Window* w = find(window);
    if (!w)
        return;
    const bool changed = w->state.visible != visible || w->state.minimised != minimised;
    w->state.visible = visible;
    w->state.minimised = minimised;
    if (changed && visible)
        w->handler->OnShown();
}

void HeadlessWindowHost::show(WindowId window)
{
    if (const Window* w = find(window))
        SetShowState(window, true, w->state.minimised);
}

void HeadlessWindowHost::hide(WindowId window)
{
    if (Window* w = find(window))
        w->state.visible = false;
}

void HeadlessWindowHost::Minimise(WindowId window) { SetShowState(window, true, true); }

void HeadlessWindowHost::restore(WindowId window) { SetShowState(window, true, false); }

void HeadlessWindowHost::BringToForeground(WindowId window)
{
    if (!find(window) || foreground_ == window)
        return;
    const WindowId previous = foreground_;
    foreground_ = window;
    if (Window* old = find(previous))
        old->handler->OnActivate(false);
    find(window)->handler->OnActivate(true);
}

void HeadlessWindowHost::SetTopmost(WindowId window, bool topmost)
{
    if (Window* w = find(window))
        w->state.topmost = topmost;
}

void HeadlessWindowHost::setOpacity(WindowId window, std::uint8_t alpha)
{
    if (Window* w = find(window))
        w->state.opacity = alpha;
}

void HeadlessWindowHost::setIcon(WindowId window, int iconResource)
{
    if (Window* w = find(window))
        w->state.iconResource = iconResource;
}

void HeadlessWindowHost::SetWindowRect(WindowId window, const Rect& screenRect)
{
    if (Window* w = find(window))
        w->state.rect = screenRect;
}

WindowState HeadlessWindowHost::windowState(WindowId window) const
{
    const Window* w = find(window);
    if (!w)
        return {};
    WindowState state = w->state;
    state.foreground = foreground_ == window;
    return state;
}

Rect HeadlessWindowHost::ClientRect(WindowId window) const
{
    const Window* w = find(window);
    return w ? Rect{0, 0, w->state.rect.width(), w->state.rect.height()} : Rect{};
}

Point HeadlessWindowHost::ClientToScreen(WindowId window, Point p) const
{
    const Window* w = find(window);
    return w ? Point{p.x + w->state.rect.left, p.y + w->state.rect.top} : p;
}

MessageResult HeadlessWindowHost::send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam)
{
    Window* w = find(window);
    return w ? w->handler->onMessage(message, wParam, lParam) : 0;
}

void HeadlessWindowHost::enqueue(Posted item)
{
    {
        const std::lock_guard lock(postMutex_);
        queue_.push_back(std::move(item));
    }
    posted_.notify_all();
}

void HeadlessWindowHost::post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam)
{
    enqueue({PostKind::Message, window, message, wParam, lParam, {}});
}

void HeadlessWindowHost::PostTask(WindowId window, std::function<void()> task)
{
    enqueue({PostKind::Task, window, 0, 0, 0, std::move(task)});
}

void HeadlessWindowHost::PostClose(WindowId window) { enqueue({PostKind::Close, window, 0, 0, 0, {}}); }

void HeadlessWindowHost::PostQuit(int) { enqueue({PostKind::Quit, kNoWindow, 0, 0, 0, {}}); }

bool HeadlessWindowHost::HandleOnePosted()
{
    Posted item;
    {
        const std::lock_guard lock(postMutex_);
        if (queue_.empty())
            return false;
        item = std::move(queue_.front());
        queue_.pop_front();
    }
    if (item.kind == PostKind::Quit) {
        quit_ = true;
        for (ModalRun* run : modalStack_) {
            run->ended = true;
            run->result = -1;
        }
    } else if (Window* w = find(item.window)) {
        if (item.kind == PostKind::Close)
            w->handler->OnClose();
        else if (item.kind == PostKind::Task)
            item.task();
        else
            w->handler->onMessage(item.message, item.wParam, item.lParam);
    }
    return true;
}

bool HeadlessWindowHost::WaitForPosted(int timeoutMs)
{
    std::unique_lock lock(postMutex_);
    return posted_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !queue_.empty(); });
}

void HeadlessWindowHost::startTimer(WindowId window, int timerId, int periodMs)
{
    if (!find(window))
        return;
    const int period = std::max(1, periodMs);
    timers_[{window, timerId}] = Timer{period, now_ + period, timerOrder_++};
}

void HeadlessWindowHost::killTimer(WindowId window, int timerId) { timers_.erase({window, timerId}); }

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

void HeadlessWindowHost::sleep(int milliseconds) { now_ += std::max(0, milliseconds); }

bool HeadlessWindowHost::FireNextTimerDueBy(std::int64_t limit)
{
    auto next = timers_.end();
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
    now_ = std::max(now_, next->second.due);
    // A timer that fell behind (the thread slept) fires once and then keeps its period from now.
    next->second.due = now_ + next->second.period;
    next->second.order = timerOrder_++;
    if (Window* w = find(window))
        w->handler->onTimer(timerId);
    return true;
}

void HeadlessWindowHost::ProcessPending()
{
    while (HandleOnePosted() || FireNextTimerDueBy(now_)) {
    }
}

void HeadlessWindowHost::advance(int milliseconds)
{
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
    if (!find(window) || quit_)
        return -1;
    const auto early = std::find_if(endedBeforeRun_.begin(), endedBeforeRun_.end(),
                                    [window](const auto& e) { return e.first == window; });
    if (early != endedBeforeRun_.end()) {
        const int result = early->second;
        endedBeforeRun_.erase(early);
        hide(window);
        return result;
    }
    if (modalScripts_.empty()) {
        fail("a modal run opened with no script for it");
        return -1;
    }
    ModalScript script = std::move(modalScripts_.front());
    modalScripts_.pop_front();
    ModalRun run{window};
    modalStack_.push_back(&run);
    script(window);
    std::erase(modalStack_, &run);
    if (!run.ended)
        fail("a modal run's script returned without ending the run");
    hide(window);
    return run.result;
}

int HeadlessWindowHost::ActiveModalRuns() const
{
    return int(std::count_if(modalStack_.begin(), modalStack_.end(), [](const ModalRun* run) { return !run->ended; }));
}

void HeadlessWindowHost::EndRunsOf(WindowId window, int result)
{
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
    if (running)
        EndRunsOf(window, result);
    else
        endedBeforeRun_.emplace_back(window, result);
}

bool HeadlessWindowHost::TrackMouse(WindowId window, int)
{
    Window* w = find(window);
    if (!w)
        return false;
    w->trackingLeave = true;
    w->trackingHover = true;
    return true;
}

void HeadlessWindowHost::BeginWindowDrag(WindowId window, Point p)
{
    if (Window* w = find(window)) {
        w->dragging = true;
        w->dragStart = ClientToScreen(window, p);
        w->dragStartRect = w->state.rect;
    }
}

void HeadlessWindowHost::invalidate(WindowId window, const Rect& r)
{
    if (Window* w = find(window))
        w->invalidated.push_back(r);
}

void HeadlessWindowHost::setScreen(Size fullScreenClient, Rect workArea, double logicalDpiX)
{
    fullScreenClient_ = fullScreenClient;
    workArea_ = workArea;
    dpi_ = logicalDpiX;
}

std::vector<WindowId> HeadlessWindowHost::windows() const
{
    std::vector<WindowId> ids;
    for (const auto& [id, w] : windows_)
        ids.push_back(id);
    return ids;
}

WindowHandler* HeadlessWindowHost::HandlerOf(WindowId window) const
{
    const Window* w = find(window);
    return w ? w->handler : nullptr;
}

void HeadlessWindowHost::mouseMove(WindowId window, Point p, unsigned flags)
{
    Window* w = find(window);
    if (!w)
        return;
    cursor_ = ClientToScreen(window, p);
    if (w->dragging) {
        w->state.rect = w->dragStartRect.translated(cursor_.x - w->dragStart.x, cursor_.y - w->dragStart.y);
        return;
    }
    w->handler->onMouseMove(flags, p);
}

void HeadlessWindowHost::MouseDown(WindowId window, Point p)
{
    if (Window* w = find(window)) {
        cursor_ = ClientToScreen(window, p);
        w->handler->onLButtonDown(MouseFlags::LeftButton, p);
    }
}

void HeadlessWindowHost::MouseUp(WindowId window, Point p)
{
    Window* w = find(window);
    if (!w)
        return;
    cursor_ = ClientToScreen(window, p);
    if (w->dragging) {
        w->dragging = false;
        return;
    }
    w->handler->onLButtonUp(0, p);
}

void HeadlessWindowHost::click(WindowId window, Point p)
{
    mouseMove(window, p);
    MouseDown(window, p);
    MouseUp(window, p);
}

void HeadlessWindowHost::doubleClick(WindowId window, Point p)
{
    click(window, p);
    if (Window* w = find(window))
        w->handler->onLButtonDblClk(MouseFlags::LeftButton, p);
    MouseUp(window, p);
}

void HeadlessWindowHost::rightClick(WindowId window, Point p)
{
    mouseMove(window, p);
    if (Window* w = find(window))
        w->handler->onRButtonUp(0, p);
}

void HeadlessWindowHost::wheel(WindowId window, Point p, int notches)
{
    mouseMove(window, p);
    if (Window* w = find(window))
        w->handler->OnMouseWheel(notches, p);
}

void HeadlessWindowHost::MouseLeave(WindowId window)
{
    Window* w = find(window);
    if (!w || !w->trackingLeave)
        return;
    w->trackingLeave = false;
    w->trackingHover = false;
    w->handler->OnMouseLeave();
}

void HeadlessWindowHost::MouseHover(WindowId window, Point p)
{
    Window* w = find(window);
    if (!w || !w->trackingHover)
        return;
    w->trackingHover = false;
    cursor_ = ClientToScreen(window, p);
    w->handler->OnMouseHover(p);
}

bool HeadlessWindowHost::KeyDown(WindowId window, int virtualKey, bool shift)
{
    Window* w = find(window);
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
    return std::exchange(accessibleEvents_, {});
}

QImage HeadlessWindowHost::snapshot(WindowId window)
{
    Window* w = find(window);
    if (!w)
        return {};
    const Rect client = ClientRect(window);
    QtCanvas canvas(client.size());
    w->handler->OnPaint(canvas, client);
    return canvas.image();
}

const QImage& HeadlessWindowHost::paint(WindowId window, const Rect& dirty)
{
    static const QImage none;
    Window* w = find(window);
    if (!w)
        return none;
    w->backBuffer.paint(*w->handler, ClientRect(window).size(), dirty);
    return w->backBuffer.image();
}

bool HeadlessWindowHost::SaveSnapshot(WindowId window, const std::string& pngPath)
{
    const QImage image = snapshot(window);
    return !image.isNull() && image.save(QString::fromStdString(pngPath), "PNG");
}

std::vector<Rect> HeadlessWindowHost::TakeInvalidated(WindowId window)
{
    Window* w = find(window);
    return w ? std::exchange(w->invalidated, {}) : std::vector<Rect>{};
}

} // namespace tarvik
