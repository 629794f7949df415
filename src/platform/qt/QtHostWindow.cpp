/*
 * Each program window is a Qt widget that turns Qt's events into calls on its WindowHandler.
 * Handler timers are Qt timers mapped both ways between handler ids and Qt ids. Hover and leave
 * are reported only after Track has armed them, and each report disarms them again. Drags use the
 * window manager's move where it offers one, otherwise follow the pointer here. After Detach every
 * event is dropped, so nothing reaches a handler that may be gone.
 */
#include "platform/qt/QtHostWindow.h"

#include "platform/qt/QtResourceIcon.h"
#include "platform/qt/QtWindowHost.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWheelEvent>
#include <QWindow>

namespace tarvik {

namespace {

Qt::WindowFlags FlagsFor(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Dialog:
        // Frameless: the handler draws the whole window, title bar included.
        return Qt::Window | Qt::FramelessWindowHint;
    case WindowKind::Popup:
        return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    case WindowKind::OnScreenDisplay:
        // Never takes focus; the constructor also makes it let the mouse through.
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    }
    return Qt::Window;
}

unsigned FlagsOf(const QMouseEvent& event)
{
    unsigned flags = 0;
    // buttons() holds every button down during the event, not only the one that changed it.
    if (event.buttons() & Qt::LeftButton)
        flags |= MouseFlags::LeftButton;
    if (event.buttons() & Qt::RightButton)
        flags |= MouseFlags::RightButton;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MouseFlags::Shift;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MouseFlags::Control;
    return flags;
}

Point PointOf(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

QtHostWindow::QtHostWindow(QtWindowHost& host, WindowHandler& handler, WindowId id, const WindowOptions& options,
                           QWidget* owner)
    : QWidget(owner, FlagsFor(options.kind)), host_(host), handler_(handler), id_(id), kind_(options.kind)
{
    // The handler paints every pixel it is asked for, so Qt fills no background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves are reported with no button held, which hover tracking needs.
    setMouseTracking(true);
    setWindowTitle(QString::fromStdU16String(options.title));
    if (kind_ == WindowKind::OnScreenDisplay) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setGeometry(options.rect.left, options.rect.top, options.rect.Width(), options.rect.Height());
    hoverTimer_.setSingleShot(true);
    connect(&hoverTimer_, &QTimer::timeout, this, [this] {
        // Track must have armed hover since the last report; firing disarms it, so each Track
        // yields at most one hover.
        if (!trackingHover_)
            return;
        trackingHover_ = false;
        const QPoint p = mapFromGlobal(QCursor::pos());
        handler_.OnMouseHover({p.x(), p.y()});
    });
}

void QtHostWindow::StartHandlerTimer(int timerId, int periodMs)
{
    // Starting a running timer id again replaces it rather than adding a second Qt timer.
    KillHandlerTimer(timerId);
    // A negative period is taken as 0, which Qt fires on every pass of the event loop.
    const int qtId = startTimer(std::max(0, periodMs), Qt::PreciseTimer);
    qtTimerOf_.insert(timerId, qtId);
    handlerTimerOf_.insert(qtId, timerId);
}

void QtHostWindow::KillHandlerTimer(int timerId)
{
    const auto it = qtTimerOf_.find(timerId);
    if (it == qtTimerOf_.end())
        return;
    killTimer(*it);
    handlerTimerOf_.remove(*it);
    qtTimerOf_.erase(it);
}

void QtHostWindow::KillAllHandlerTimers()
{
    for (const int qtId : std::as_const(qtTimerOf_))
        killTimer(qtId);
    qtTimerOf_.clear();
    handlerTimerOf_.clear();
}

bool QtHostWindow::Track(int hoverMs)
{
    trackingLeave_ = true;
    trackingHover_ = true;
    // At least 1 ms; mouseMoveEvent restarts the timer, so hover fires once the pointer has rested
    // hoverMs.
    hoverTimer_.start(std::max(1, hoverMs));
    return true;
}

void QtHostWindow::BeginDrag()
{
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Without a window manager nobody moves the window for us: follow the pointer until release.
    dragging_ = true;
    // The pointer's offset from the window's corner, kept while mouseMoveEvent moves the window;
    // for example pointer at (500, 300) and window at (400, 250) give (100, 50).
    dragOffset_ = QCursor::pos() - pos();
}

void QtHostWindow::SetIconResource(int iconResource)
{
    const QIcon icon = ResourceIcon(iconResource);
    if (icon.isNull())
        return;
    setWindowIcon(icon);
    iconResource_ = iconResource;
}

// Hiding a destroyed window still produces leave, activation and paint events; its handler may be
// gone by then, so they are dropped.
void QtHostWindow::Detach()
{
    detached_ = true;
    hoverTimer_.stop();
    KillAllHandlerTimers();
}

void QtHostWindow::paintEvent(QPaintEvent* event)
{
    if (detached_)
        return;
    // Limited to the window, so the handler never receives a rectangle that reaches outside it.
    const QRect dirty = event->rect().intersected(rect());
    const Rect dirtyRect = Rect::FromXywh(dirty.x(), dirty.y(), dirty.width(), dirty.height());
    if (QImage* pixels = StorePixels()) {
        // The handler draws straight into Qt's backing store, clipped to the dirty area.
        QtCanvas canvas = QtCanvas::Over(*pixels, {width(), height()});
        canvas.SetClip(dirtyRect);
        handler_.OnPaint(canvas, dirtyRect);
        return;
    }
    // Otherwise the handler draws into the back buffer and only the dirty part is copied to the
    // screen.
    backBuffer_.Paint(handler_, {width(), height()}, dirtyRect);
    QPainter painter(this);
    painter.drawImage(dirty, backBuffer_.GetImage(), dirty);
}

// Qt keeps what a window shows in its backing store, an image on the raster platforms, and points a
// paint of the window at it: painting straight into it spares a second window-size buffer and a
// copy per paint. A paint that Qt points elsewhere (a grab into a pixmap) goes the painter's way.
QImage* QtHostWindow::StorePixels() const
{
    QPoint offset;
    auto* image = dynamic_cast<QImage*>(redirected(&offset));
    // Only an unshifted image at one pixel per device pixel, at least as large as the window, can
    // be drawn into directly.
    if (!image || !offset.isNull() || image->devicePixelRatio() != 1.0 || image->width() < width() ||
        image->height() < height())
        return nullptr;
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

void QtHostWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (detached_)
        return;
    if (dragging_) {
        // The window follows the pointer at the same offset it had when the drag began.
        move(event->globalPosition().toPoint() - dragOffset_);
        return;
    }
    // Movement postpones the hover report.
    if (trackingHover_)
        hoverTimer_.start();
    handler_.OnMouseMove(FlagsOf(*event), PointOf(*event));
}

void QtHostWindow::mousePressEvent(QMouseEvent* event)
{
    if (detached_)
        return;
    if (event->button() == Qt::LeftButton)
        handler_.OnLButtonDown(FlagsOf(*event), PointOf(*event));
}

void QtHostWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (detached_)
        return;
    if (event->button() == Qt::LeftButton) {
        // The release that ends a drag reaches no handler.
        if (dragging_) {
            dragging_ = false;
            return;
        }
        handler_.OnLButtonUp(FlagsOf(*event), PointOf(*event));
    } else if (event->button() == Qt::RightButton) {
        handler_.OnRButtonUp(FlagsOf(*event), PointOf(*event));
    }
}

void QtHostWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (detached_)
        return;
    if (event->button() == Qt::LeftButton)
        handler_.OnLButtonDblClk(FlagsOf(*event), PointOf(*event));
}

void QtHostWindow::wheelEvent(QWheelEvent* event)
{
    // One notch of an ordinary wheel is 120 eighths of a degree; finer wheels add up to notches.
    constexpr int kEighthsPerNotch = 120;
    wheelEighths_ += event->angleDelta().y();
    // Integer division keeps the remainder for later events; for example two events of 60 make one
    // notch, and -130 gives -1 notch with -10 left over.
    const int notches = wheelEighths_ / kEighthsPerNotch;
    wheelEighths_ %= kEighthsPerNotch;
    // Eighths are added up even while detached.
    if (detached_ || notches == 0)
        return;
    const QPoint p = event->position().toPoint();
    handler_.OnMouseWheel(notches, {p.x(), p.y()});
}

void QtHostWindow::leaveEvent(QEvent*)
{
    if (detached_)
        return;
    // While this window holds the capture, leaving it is not reported and tracking stays armed.
    if (!trackingLeave_ || host_.HasCapture(id_))
        return;
    // Disarms hover and leave, so Track has to be called again to hear of the next leave.
    trackingLeave_ = false;
    trackingHover_ = false;
    hoverTimer_.stop();
    handler_.OnMouseLeave();
}

void QtHostWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!detached_)
        handler_.OnShown();
}

void QtHostWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !detached_)
        handler_.OnActivate(isActiveWindow());
    // A state change of a visible window is reported to the handler as a show as well.
    if (event->type() == QEvent::WindowStateChange && !detached_ && isVisible())
        handler_.OnShown();
    QWidget::changeEvent(event);
}

void QtHostWindow::closeEvent(QCloseEvent* event)
{
    // Only the handler decides whether its window goes away.
    event->ignore();
    if (!detached_)
        handler_.OnClose();
}

void QtHostWindow::timerEvent(QTimerEvent* event)
{
    if (detached_)
        return;
    const auto it = handlerTimerOf_.find(event->timerId());
    // Qt timer ids not started through StartHandlerTimer are ignored.
    if (it != handlerTimerOf_.end())
        handler_.OnTimer(*it);
}

} // namespace tarvik
