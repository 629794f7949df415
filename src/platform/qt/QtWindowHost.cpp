/*
 * Hosts the program's windows on Qt Widgets, keyed by increasing ids in a map of QtHostWindow
 * widgets. Calls made with an unknown id do nothing or return an empty value. Post, PostTask,
 * PostClose and PostQuit wrap their work in custom events posted to the host itself. event()
 * handles those events later on the Qt thread, looking the window up again at that point. RunModal
 * spins a nested QEventLoop recorded in modalRuns_, and EndModal, DestroyWindow and the quit event
 * end it by setting the run's result and quitting its loop. An application-wide event filter feeds
 * each key to the focused-window key hook and offers key presses to the window's handler before
 * the widget sees them.
 */
#include "platform/qt/QtWindowHost.h"

#include "platform/Log.h"
#include "platform/qt/QtAccessibleWindow.h"
#include "platform/qt/QtHostWindow.h"
#include "platform/qt/QtKeyMap.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace tarvik {

namespace {

// registerEventType hands out a distinct type per call, so these three cannot clash with Qt's own
// events or each other.
const QEvent::Type kHostMessageEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type kHostQuitEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type kHostTaskEvent = QEvent::Type(QEvent::registerEventType());

// isClose marks a PostClose: dispatch then calls OnClose and ignores the message fields.
struct HostMessageEvent final : QEvent {
    HostMessageEvent(WindowId w, std::uint32_t m, WParam wp, LParam lp, bool close)
        : QEvent(kHostMessageEvent), window(w), message(m), wParam(wp), lParam(lp), isClose(close)
    {
    }
    WindowId window;
    std::uint32_t message;
    WParam wParam;
    LParam lParam;
    bool isClose;
};

// The window id is kept so the task is dropped if that window was destroyed before the event
// arrives.
struct HostTaskEvent final : QEvent {
    HostTaskEvent(WindowId w, std::function<void()> t) : QEvent(kHostTaskEvent), window(w), task(std::move(t)) {}
    WindowId window;
    std::function<void()> task;
};

// Can be null when no screen is attached; every caller checks.
QScreen* PrimaryScreen()
{
    return QGuiApplication::primaryScreen();
}

} // namespace

QtWindowHost::QtWindowHost()
{
    // Now() counts milliseconds from this point.
    clock_.start();
    // A filter on the application sees events for every object, which is how keys typed into child
    // widgets are caught.
    qApp->installEventFilter(this);
    InstallAccessibleWindows();
}

QtWindowHost::~QtWindowHost()
{
    qApp->removeEventFilter(this);
    // An owned window's widget is deleted with its owner's.
    std::vector<QtHostWindow*> topLevel;
    // Top-level windows are collected before any is deleted: deleting an owner deletes its child
    // widgets, and calling parentWidget on a deleted child would be invalid. Handlers get no
    // OnDestroy here.
    for (const auto& [id, window] : windows_)
        if (window->parentWidget() == nullptr)
            topLevel.push_back(window);
    for (QtHostWindow* window : topLevel)
        delete window;
}

QtHostWindow* QtWindowHost::Find(WindowId window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtWindowHost::Widget(WindowId window) const
{
    return Find(window);
}

WindowId QtWindowHost::CreateWindow(WindowHandler& handler, const WindowOptions& options)
{
    const WindowId id = nextId_++;
    // The owner's widget becomes the parent; an unknown owner id gives null and a top-level
    // window.
    windows_[id] = new QtHostWindow(*this, handler, id, options, Find(options.owner));
    return id;
}

std::vector<WindowId> QtWindowHost::OwnedBy(WindowId owner) const
{
    std::vector<WindowId> owned;
    const QWidget* ownerWidget = Find(owner);
    for (const auto& [id, w] : windows_)
        if (ownerWidget != nullptr && w->parentWidget() == ownerWidget)
            owned.push_back(id);
    return owned;
}

void QtWindowHost::DestroyWindow(WindowId window)
{
    if (!Find(window))
        return;
    // Before the owner's widget goes and takes theirs with it, behind their handlers' backs.
    for (const WindowId owned : OwnedBy(window))
        DestroyWindow(owned);
    // An owned window's teardown may have taken its owner with it.
    QtHostWindow* w = Find(window);
    if (!w)
        return;
    // Runs while the id is still registered, so the handler can still query its window.
    w->Handler().OnDestroy();
    w->Detach();
    // Once erased, posted messages, tasks and host calls for this id find nothing and are dropped.
    windows_.erase(window);
    if (capture_ == window)
        ReleaseCapture();
    // A modal run on this window ends with result 0.
    for (ModalRun* run : modalRuns_) {
        if (run->window == window && !run->ended) {
            run->ended = true;
            run->result = 0;
            run->loop->quit();
        }
    }
    w->hide();
    // The window may be destroyed from inside one of its own event handlers.
    w->deleteLater();
}

// Linear search; only the first window using this handler is destroyed.
void QtWindowHost::HandlerDeleted(const WindowHandler& handler)
{
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&handler](const auto& entry) { return &entry.second->Handler() == &handler; });
    if (it == windows_.end())
        return;
    const WindowId window = it->first;
    LogError(LogArea::Ui, "window handler deleted before its window", std::to_string(window));
    DestroyWindow(window);
}

bool QtWindowHost::IsWindow(WindowId window) const
{
    return Find(window) != nullptr;
}

WindowHandler* QtWindowHost::HandlerOf(WindowId window) const
{
    QtHostWindow* w = Find(window);
    return w ? &w->Handler() : nullptr;
}

void QtWindowHost::Show(WindowId window)
{
    if (QtHostWindow* w = Find(window))
        w->show();
}

void QtWindowHost::Hide(WindowId window)
{
    if (QtHostWindow* w = Find(window))
        w->hide();
}

void QtWindowHost::Minimise(WindowId window)
{
    if (QtHostWindow* w = Find(window))
        w->showMinimized();
}

void QtWindowHost::Restore(WindowId window)
{
    if (QtHostWindow* w = Find(window))
        w->showNormal();
}

void QtWindowHost::BringToForeground(WindowId window)
{
    if (QtHostWindow* w = Find(window)) {
        w->raise();
        w->activateWindow();
    }
}

void QtWindowHost::SetTopmost(WindowId window, bool topmost)
{
    QtHostWindow* w = Find(window);
    // Returning early when nothing changes avoids the hide and re-show that changing flags causes.
    if (!w || bool(w->windowFlags() & Qt::WindowStaysOnTopHint) == topmost)
        return;
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible)
        w->show(); // changing the flags hides a window
}

void QtWindowHost::SetOpacity(WindowId window, std::uint8_t alpha)
{
    // Alpha 128 gives opacity 128/255, about 0.502; GetWindowState maps it back as lround(0.502 ×
    // 255) = 128.
    if (QtHostWindow* w = Find(window))
        w->setWindowOpacity(alpha / 255.0);
}

void QtWindowHost::SetIcon(WindowId window, int iconResource)
{
    if (QtHostWindow* w = Find(window))
        w->SetIconResource(iconResource);
}

void QtWindowHost::SetWindowRect(WindowId window, const Rect& r)
{
    if (QtHostWindow* w = Find(window))
        w->setGeometry(r.left, r.top, r.Width(), r.Height());
}

WindowState QtWindowHost::GetWindowState(WindowId window) const
{
    const QtHostWindow* w = Find(window);
    if (!w)
        return {};
    const QRect g = w->geometry();
    return {w->isVisible(),
            w->isMinimized(),
            w->isActiveWindow(),
            bool(w->windowFlags() & Qt::WindowStaysOnTopHint),
            std::uint8_t(std::lround(w->windowOpacity() * 255)),
            Rect::FromXywh(g.x(), g.y(), g.width(), g.height()),
            w->IconResource()};
}

Rect QtWindowHost::ClientRect(WindowId window) const
{
    const QtHostWindow* w = Find(window);
    // Client coordinates start at 0,0, so only the size comes from the widget.
    return w ? Rect{0, 0, w->width(), w->height()} : Rect{};
}

Point QtWindowHost::ClientToScreen(WindowId window, Point p) const
{
    const QtHostWindow* w = Find(window);
    if (!w)
        return p;
    const QPoint g = w->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

Point QtWindowHost::CursorPosition() const
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

MessageResult QtWindowHost::Send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam)
{
    QtHostWindow* w = Find(window);
    // Synchronous: the handler runs before this returns, and an unknown window yields 0.
    return w ? w->Handler().OnMessage(message, wParam, lParam) : 0;
}

void QtWindowHost::Post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam)
{
    // Asynchronous: the queue owns and deletes the event, and the window is looked up only on
    // delivery.
    QCoreApplication::postEvent(this, new HostMessageEvent(window, message, wParam, lParam, false));
}

void QtWindowHost::PostTask(WindowId window, std::function<void()> task)
{
    QCoreApplication::postEvent(this, new HostTaskEvent(window, std::move(task)));
}

void QtWindowHost::PostClose(WindowId window)
{
    QCoreApplication::postEvent(this, new HostMessageEvent(window, 0, 0, 0, true));
}

// The exit code is not used here; the quit event only ends modal runs and marks the host as
// quitting.
void QtWindowHost::PostQuit(int)
{
    QCoreApplication::postEvent(this, new QEvent(kHostQuitEvent));
}

void QtWindowHost::Dispatch(WindowId window, std::uint32_t message, WParam wParam, LParam lParam, bool isClose)
{
    QtHostWindow* w = Find(window);
    if (!w)
        return;
    if (isClose)
        w->Handler().OnClose();
    else
        w->Handler().OnMessage(message, wParam, lParam);
}

// Events are dispatched on the thread that owns this object, after whatever posted them has
// returned.
bool QtWindowHost::event(QEvent* event)
{
    if (event->type() == kHostMessageEvent) {
        const auto* m = static_cast<HostMessageEvent*>(event);
        Dispatch(m->window, m->message, m->wParam, m->lParam, m->isClose);
        return true;
    }
    if (event->type() == kHostTaskEvent) {
        auto* t = static_cast<HostTaskEvent*>(event);
        if (IsWindow(t->window))
            t->task();
        return true;
    }
    if (event->type() == kHostQuitEvent) {
        // From here on RunModal returns -1 at once, and every open modal run ends with -1.
        quitting_ = true;
        for (ModalRun* run : modalRuns_) {
            run->ended = true;
            run->result = -1;
            run->loop->quit();
        }
        return true;
    }
    return QObject::event(event);
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    // Keys are handled only for widgets inside one of this host's registered windows.
    auto* window = dynamic_cast<QtHostWindow*>(static_cast<QWidget*>(watched)->window());
    if (!window || !IsWindow(window->Id()))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const SeenKey seen{event, int(event->type()), key.key(), key.nativeScanCode(), key.timestamp()};
    // The same key event reaches the filter again at each parent it climbs to; matching pointer,
    // type, key, scan code and time lets it be counted once.
    if (seen == lastKey_)
        return false; // on its way up to the window: handled already
    lastKey_ = seen;
    const int vk = VirtualKeyOf(key);
    // Presses and releases both go to the key hook, whatever the handler then does.
    focusedWindowKeys_.KeyEvent(int(key.nativeScanCode()), vk, !press, key.isAutoRepeat(), key.timestamp());
    // Returning true consumes the press so the widget never sees it; releases are never consumed.
    return press && vk != 0 && window->Handler().PreTranslateKeyDown(vk);
}

void QtWindowHost::StartTimer(WindowId window, int timerId, int periodMs)
{
    if (QtHostWindow* w = Find(window))
        w->StartHandlerTimer(timerId, periodMs);
}

void QtWindowHost::KillTimer(WindowId window, int timerId)
{
    if (QtHostWindow* w = Find(window))
        w->KillHandlerTimer(timerId);
}

void QtWindowHost::Sleep(int milliseconds)
{
    // Negative times become 0; the thread blocks and processes no events meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, milliseconds)));
}

std::int64_t QtWindowHost::Now() const
{
    return clock_.elapsed();
}

// Returns -1 for an unknown window or while quitting. Otherwise it returns the EndModal result, 0
// if the window was destroyed during the run, or -1 if the host quit.
int QtWindowHost::RunModal(WindowId window)
{
    QtHostWindow* w = Find(window);
    if (!w)
        return -1;
    if (quitting_)
        return -1;
    // Looked up before the loop so that an EndModal that came during setup ends the run without
    // entering it.
    const auto early = std::find_if(endedBeforeRun_.begin(), endedBeforeRun_.end(),
                                    [window](const auto& e) { return e.first == window; });
    QEventLoop loop;
    ModalRun run{window, &loop, 0, false};
    // Only owned windows are made window-modal; a top-level window runs modally without blocking
    // other windows.
    if (w->parentWidget() && !w->isModal()) {
        // Modality takes effect when the window is shown; re-show it if it already is.
        const bool visible = w->isVisible();
        w->hide();
        w->setWindowModality(Qt::WindowModal);
        if (visible)
            w->show();
    }
    if (early == endedBeforeRun_.end()) {
        modalRuns_.push_back(&run);
        // The run lives on this stack frame, so its pointer must leave modalRuns_ before the
        // function returns.
        loop.exec();
        modalRuns_.erase(std::find(modalRuns_.begin(), modalRuns_.end(), &run));
    } else {
        // Ended while it was being set up: the run ends at once with that result.
        run.result = early->second;
        endedBeforeRun_.erase(early);
    }
    // The window may have been destroyed while the loop ran.
    if (QtHostWindow* still = Find(window)) {
        still->hide();
        still->setWindowModality(Qt::NonModal);
    }
    return run.result;
}

// The first unended run registered for the window gets the result. With no run, it is stored:
// EndModal(w, 5) before RunModal(w) makes that call return 5 without looping.
void QtWindowHost::EndModal(WindowId window, int result)
{
    for (ModalRun* run : modalRuns_) {
        if (run->window == window && !run->ended) {
            run->ended = true;
            run->result = result;
            run->loop->quit();
            return;
        }
    }
    endedBeforeRun_.emplace_back(window, result);
}

void QtWindowHost::SetCapture(WindowId window)
{
    QtHostWindow* w = Find(window);
    if (!w)
        return;
    // capture_ is recorded even when no grab is made, so HasCapture reports it during a held
    // press.
    capture_ = window;
    // A press already holds the pointer for its widget until release; grab only outside one.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        w->grabMouse();
        grabbed_ = true;
    }
}

void QtWindowHost::ReleaseCapture()
{
    // releaseMouse is called only when this host grabbed.
    if (grabbed_) {
        if (QtHostWindow* w = Find(capture_))
            w->releaseMouse();
        grabbed_ = false;
    }
    capture_ = kNoWindow;
}

bool QtWindowHost::TrackMouse(WindowId window, int hoverMs)
{
    QtHostWindow* w = Find(window);
    return w && w->Track(hoverMs);
}

void QtWindowHost::BeginWindowDrag(WindowId window, Point)
{
    if (QtHostWindow* w = Find(window))
        w->BeginDrag();
}

void QtWindowHost::Invalidate(WindowId window, const Rect& r)
{
    if (QtHostWindow* w = Find(window))
        w->update(r.left, r.top, r.Width(), r.Height());
}

Size QtWindowHost::FullScreenClientSize() const
{
    // The available geometry leaves out panels; with no screen the size is 0×0.
    const QRect r = PrimaryScreen() ? PrimaryScreen()->availableGeometry() : QRect();
    return {r.width(), r.height()};
}

Rect QtWindowHost::WorkArea() const
{
    const QRect r = PrimaryScreen() ? PrimaryScreen()->availableGeometry() : QRect();
    return Rect::FromXywh(r.x(), r.y(), r.width(), r.height());
}

Rect QtWindowHost::ScreenRect(WindowId window) const
{
    const QtHostWindow* w = Find(window);
    // The window's own screen when it has one, else the primary.
    const QScreen* screen = w && w->screen() ? w->screen() : PrimaryScreen();
    const QRect r = screen ? screen->geometry() : QRect();
    return Rect::FromXywh(r.x(), r.y(), r.width(), r.height());
}

double QtWindowHost::LogicalDpiX() const
{
    return PrimaryScreen() ? PrimaryScreen()->logicalDotsPerInchX() : 96.0;
}

bool QtWindowHost::CanPlaceWindows() const
{
    // Wayland compositors place windows themselves; any platform name starting with "wayland"
    // counts.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool QtWindowHost::ShiftHeld() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void QtWindowHost::AccessibleChanged(WindowId window, int index, AccessibleChange change)
{
    if (QtHostWindow* w = Find(window))
        AnnounceAccessibleChange(*w, index, change);
}

} // namespace tarvik
