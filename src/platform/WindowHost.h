#pragma once

#include "platform/Geometry.h"
#include "platform/UiClock.h"
#include "platform/WindowHandler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tarvik {

using WindowId = std::uint32_t;
inline constexpr WindowId kNoWindow = 0;

enum class WindowKind {
    Dialog,          // the main window and the secondary dialogs: undecorated, take focus
    Popup,           // drop-down menus: topmost, owned, report losing activation
    OnScreenDisplay, // the small status display: topmost, never takes focus or input
};

struct WindowOptions {
    WindowKind kind = WindowKind::Dialog;
    WindowId owner = kNoWindow;
    Rect rect;              // screen position and size, device pixels
    std::u16string title;   // what the desktop shows for it (task bar, window lists)
};

// What the window host says about a window; tests read it, the program rarely needs it.
struct WindowState {
    bool visible = false;
    bool minimised = false;
    bool foreground = false;
    bool topmost = false;
    std::uint8_t opacity = 255;
    Rect rect;            // screen coordinates
    int iconResource = 0; // the icon resource the window shows; 0 for none
};

// The windows, messages, timers and time of the program. Everything here is called on the
// user-interface thread, except Post(), which any thread may call.
class WindowHost : public UiClock {
public:

    // Creates a hidden window driven by the handler, which must outlive it. A window with an owner
    // is owned by it: it goes when its owner goes.
    virtual WindowId CreateWindow(WindowHandler& handler, const WindowOptions& options) = 0;
    // Destroys the window's owned windows, deepest first, then the window itself, each the same
    // way: its handler's onDestroy runs first, its timers are killed, a modal run of it ends with
    // the result 0.
    virtual void DestroyWindow(WindowId window) = 0;
    // Tells the host that the handler is being deleted. Its window must be gone by then, destroyed
    // while every class of the handler could still take part in the teardown: a window still there
    // is a fault of the program, which the host reports before it destroys the window.
    virtual void HandlerDeleted(const WindowHandler& handler) = 0;
    virtual bool IsWindow(WindowId window) const = 0;
    // The handler driving the window; null when there is none.
    virtual WindowHandler* HandlerOf(WindowId window) const = 0;

    virtual void Show(WindowId window) = 0;
    virtual void Hide(WindowId window) = 0;
    virtual void Minimise(WindowId window) = 0;
    // Shows the window in its normal state (un-minimised).
    virtual void Restore(WindowId window) = 0;
    virtual void BringToForeground(WindowId window) = 0;
    virtual void SetTopmost(WindowId window, bool topmost) = 0;
    virtual void SetOpacity(WindowId window, std::uint8_t alpha) = 0;
    // Gives the window an icon resource of the program as its big icon (title bar, task switcher)
    // and its small icon (task bar, window lists).
    virtual void SetIcon(WindowId window, int iconResource) = 0;
    virtual void SetWindowRect(WindowId window, const Rect& screenRect) = 0;
    virtual WindowState GetWindowState(WindowId window) const = 0;
    // (0, 0, width, height) of the window's drawing area.
    virtual Rect ClientRect(WindowId window) const = 0;
    virtual Point ClientToScreen(WindowId window, Point p) const = 0;
    virtual Point CursorPosition() const = 0;

    // Delivers the message to the window's handler now and returns its result; 0 for a window that
    // does not exist.
    virtual MessageResult Send(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) = 0;
    // Queues the message for the window; safe from any thread. Messages for a window destroyed
    // meanwhile are dropped.
    virtual void Post(WindowId window, std::uint32_t message, WParam wParam, LParam lParam) = 0;
    // Queues the task to run on the user-interface thread as if it were a message posted to the
    // window: in order with the window's posted messages, and dropped when the window is destroyed
    // meanwhile. Safe from any thread.
    virtual void PostTask(WindowId window, std::function<void()> task) = 0;
    // Asks the window to close: its onClose runs from the queue.
    virtual void PostClose(WindowId window) = 0;
    // Asks the window to close now: its onClose runs before this returns.
    void SendClose(WindowId window)
    {
        if (WindowHandler* h = HandlerOf(window))
            h->OnClose();
    }
    // Ends every modal run, innermost first, as a quit message does.
    virtual void PostQuit(int exitCode) = 0;

    // Starts (or restarts, replacing a running one with the same id) a repeating timer of the window.
    virtual void StartTimer(WindowId window, int timerId, int periodMs) = 0;
    virtual void KillTimer(WindowId window, int timerId) = 0;
    // Sleep() and Now() come from UiClock.

    // Runs the window's modal loop (the caller has shown it): its owner takes no input until
    // EndModal() is called for it (or a quit); then hides it and returns the result. Runs nest.
    // EndModal() before the run starts makes the run end at once with that result.
    virtual int RunModal(WindowId window) = 0;
    virtual void EndModal(WindowId window, int result) = 0;

    // Mouse events keep going to the window, wherever the pointer is, until released.
    virtual void SetCapture(WindowId window) = 0;
    virtual void ReleaseCapture() = 0;
    // Asks for one onMouseLeave and one OnMouseHover (after the pointer rested hoverMs).
    // Returns false when the window does not exist.
    virtual bool TrackMouse(WindowId window, int hoverMs) = 0;
    // Starts moving the window with the pointer, from a left press at client point p that is not on
    // a control; the move ends with the release.
    virtual void BeginWindowDrag(WindowId window, Point p) = 0;

    // Whether a Shift key is down now (Shift+Tab moves the keyboard focus backwards).
    [[nodiscard]] virtual bool ShiftHeld() const = 0;
    // Tells assistive technology that element `index` of the window's AccessibleElements() changed.
    virtual void AccessibleChanged(WindowId window, int index, AccessibleChange change) = 0;

    // Marks a client rectangle for repainting; the handler's onPaint runs later.
    virtual void Invalidate(WindowId window, const Rect& r) = 0;
    void InvalidateAll(WindowId window) { Invalidate(window, ClientRect(window)); }

    // The client size a maximised window would get on the primary screen.
    virtual Size FullScreenClientSize() const = 0;
    // The part of the primary screen that is not taken by panels, screen coordinates.
    virtual Rect WorkArea() const = 0;
    // The whole screen the window is on (the primary one for a window that does not exist), screen
    // coordinates.
    virtual Rect ScreenRect(WindowId window) const = 0;
    // Logical pixels per inch of the screen, horizontally.
    virtual double LogicalDpiX() const = 0;
    // Whether a window can be put at a place of the program's choosing. A Wayland compositor places
    // windows itself (and keeps the screen's corners to its panels): there, false.
    virtual bool CanPlaceWindows() const = 0;
};

} // namespace tarvik
