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

    WindowId CreateWindow(WindowHandler& handler, const WindowOptions& options) override;
    void DestroyWindow(WindowId window) override;
    // Logs the fault (the program goes on, as it did before the check) and destroys the window.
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
    Point CursorPosition() const override;
    MessageResult Send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void Post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void PostTask(WindowId window, std::function<void()> task) override;
    void PostClose(WindowId window) override;
    void PostQuit(int exitCode) override;
    void StartTimer(WindowId window, int timerId, int periodMs) override;
    void KillTimer(WindowId window, int timerId) override;
    void Sleep(int milliseconds) override;
    std::int64_t Now() const override;
    int RunModal(WindowId window) override;
    void EndModal(WindowId window, int result) override;
    void SetCapture(WindowId window) override;
    void ReleaseCapture() override;
    bool TrackMouse(WindowId window, int hoverMs) override;
    void BeginWindowDrag(WindowId window, Point p) override;
    void Invalidate(WindowId window, const Rect& r) override;
    Size FullScreenClientSize() const override;
    Rect WorkArea() const override;
    Rect ScreenRect(WindowId window) const override;
    double LogicalDpiX() const override;
    bool CanPlaceWindows() const override;
    bool ShiftHeld() const override;
    void AccessibleChanged(WindowId window, int index, AccessibleChange change) override;

    // The widget of a window, for native children (edit fields, dialogs); null when there is none.
    QWidget* Widget(WindowId window) const;
    bool HasCapture(WindowId window) const { return capture_ == window && window != kNoWindow; }
    // The key capture fed by the keys typed into the program's own windows.
    FocusedWindowKeyboardHook& FocusedWindowKeys() { return focusedWindowKeys_; }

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

    QtHostWindow* Find(WindowId window) const;
    // The windows the owner owns directly (their widgets are its children).
    std::vector<WindowId> OwnedBy(WindowId owner) const;
    void Dispatch(WindowId window, std::uint32_t message, WParam wParam, LParam lParam, bool isClose);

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
