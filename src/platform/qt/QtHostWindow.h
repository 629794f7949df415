#pragma once

#include "platform/WindowHost.h"
#include "platform/qt/QtBackBuffer.h"

#include <QHash>
#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace tarvik {

class QtWindowHost;

// The Qt widget behind one host window: it turns Qt's events into the handler's calls and paints
// only the part Qt asks for, straight into Qt's backing store (or, where that is no plain image,
// into a back buffer it keeps).
class QtHostWindow final : public QWidget {
public:
    QtHostWindow(QtWindowHost& host, WindowHandler& handler, WindowId id, const WindowOptions& options,
                 QWidget* owner);

    WindowId Id() const { return id_; }
    WindowHandler& Handler() { return handler_; }
    WindowKind Kind() const { return kind_; }
    // The icon resource the window shows (0: none); a resource that does not exist changes nothing.
    int IconResource() const { return iconResource_; }
    void SetIconResource(int iconResource);

    void StartHandlerTimer(int timerId, int periodMs);
    void KillHandlerTimer(int timerId);
    void KillAllHandlerTimers();
    bool Track(int hoverMs);
    void BeginDrag();
    bool IsDragging() const { return dragging_; }
    // The handler is gone: from now on the widget drops every event until Qt deletes it.
    void Detach();
    bool Detached() const { return detached_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The backing store's pixels when the paint under way goes there and the handler can draw
    // into them directly; null otherwise.
    QImage* StorePixels() const;

    QtWindowHost& host_;
    WindowHandler& handler_;
    WindowId id_;
    WindowKind kind_;
    QHash<int, int> qtTimerOf_; // handler timer id -> Qt timer id
    QHash<int, int> handlerTimerOf_;
    bool trackingLeave_ = false;
    bool trackingHover_ = false;
    QTimer hoverTimer_;
    bool detached_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
    // Wheel turns not yet worth a whole notch.
    int wheelEighths_ = 0;
    int iconResource_ = 0;
    QtBackBuffer backBuffer_;
};

} // namespace tarvik
