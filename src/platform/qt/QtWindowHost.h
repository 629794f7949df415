#pragma once

#include "platform/WindowHost.h"
#include "platform/linux/FocusedWindowKeyboardHook.h"

#include <QElapsedTimer>
#include <QObject>

#include <utility>
#include <map>
#include <vector>

class QEventLoop;
class QWidget;

namespace tarvik {

class QtHostWindow;

// The window host on Qt Widgets. Needs a QApplication on the calling thread.
class QtWindowHost final : public QObject, public WindowHost {
public:
    QtWindowHost();
    ~QtWindowHost() override;

    WindowId createWindow(WindowHandler& handler, const WindowOptions& options) override;
    void destroyWindow(WindowId window) override;
    // Logs the fault (the program goes on, as it did before the check) and destroys the window.
    void HandlerDeleted(const WindowHandler& handler) override;
    bool isWindow(WindowId window) const override;
    WindowHandler* HandlerOf(WindowId window) const override;
    void show(WindowId window) override;
    void hide(WindowId window) override;
    void Minimise(WindowId window) override;
    void restore(WindowId window) override;
    void BringToForeground(WindowId window) override;
    void SetTopmost(WindowId window, bool topmost) override;
    void setOpacity(WindowId window, std::uint8_t alpha) override;
    void setIcon(WindowId window, int iconResource) override;
    void SetWindowRect(WindowId window, const Rect& screenRect) override;
    WindowState windowState(WindowId window) const override;
    Rect ClientRect(WindowId window) const override;
    Point ClientToScreen(WindowId window, Point p) const override;
    Point cursorPosition() const override;
    MessageResult send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void PostTask(WindowId window, std::function<void()> task) override;
    void PostClose(WindowId window) override;
    void PostQuit(int exitCode) override;
    void startTimer(WindowId window, int timerId, int periodMs) override;
    void killTimer(WindowId window, int timerId) override;
    void sleep(int milliseconds) override;
    std::int64_t now() const override;
    int RunModal(WindowId window) override;
    void EndModal(WindowId window, int result) override;
    void SetCapture(WindowId window) override;
    void ReleaseCapture() override;
    bool TrackMouse(WindowId window, int hoverMs) override;
    void BeginWindowDrag(WindowId window, Point p) override;
    void invalidate(WindowId window, const Rect& r) override;
    Size FullScreenClientSize() const override;
    Rect WorkArea() const override;
    Rect ScreenRect(WindowId window) const override;
    double logicalDpiX() const override;
    bool CanPlaceWindows() const override;
    bool ShiftHeld() const override;
    void AccessibleChanged(WindowId window, int index, AccessibleChange change) override;

    // The widget of a window, for native children (edit fields, dialogs); null when there is none.
    QWidget* widget(WindowId window) const;
    bool HasCapture(WindowId window) const { return capture_ == window && window != kNoWindow; }
    // The key capture fed by the keys typed into the program's own windows.
    FocusedWindowKeyboardHook& focusedWindowKeys() { return focusedWindowKeys_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ModalRun {
        WindowId window;
        QEventLoop* loop;
        int result;
        bool ended;
    };

    QtHostWindow* find(WindowId window) const;
    // The windows the owner owns directly (their widgets are its children).
    std::vector<WindowId> OwnedBy(WindowId owner) const;
    void dispatch(WindowId window, std::uint32_t message, WParam wParam, LParam lParam, bool isClose);

    std::map<WindowId, QtHostWindow*> windows_;
    WindowId nextId_ = 1;
    std::vector<ModalRun*> modalRuns_;
    std::vector<std::pair<WindowId, int>> endedBeforeRun_;
    bool quitting_ = false;
    WindowId capture_ = kNoWindow;
    bool grabbed_ = false;
    QElapsedTimer clock_;
    FocusedWindowKeyboardHook focusedWindowKeys_{*this};
    // A key event travels up from the focused widget to its window while nobody takes it, and the
    // application's filter sees it at each step: the one it has seen last.
    struct SeenKey {
        const QEvent* event = nullptr;
        int type = 0;
        int key = 0;
        std::uint32_t scanCode = 0;
        std::uint64_t time = 0;
        friend bool operator==(const SeenKey&, const SeenKey&) = default;
    };
    SeenKey lastKey_;
};

} // namespace tarvik
