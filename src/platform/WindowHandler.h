#pragma once

#include "platform/Accessible.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <vector>

namespace tarvik {

class Canvas;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using MessageResult = std::intptr_t;

// Key-state flags that come with mouse events.
namespace MouseFlags {
inline constexpr unsigned LeftButton = 0x1;
inline constexpr unsigned RightButton = 0x2;
inline constexpr unsigned Shift = 0x4;
inline constexpr unsigned Control = 0x8;
} // namespace MouseFlags

// What a window of the program does with the events the host delivers. Everything is called on the
// user-interface thread. Points are in client coordinates, device pixels.
class WindowHandler {
public:
    virtual ~WindowHandler() = default;

    // A message sent or posted to the window (control notifications, the program's own messages).
    virtual MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam);
    virtual void OnTimer(int timerId);
    // Paints the whole client area into the back buffer; dirty is the part that must be right.
    virtual void OnPaint(Canvas& canvas, const Rect& dirty);

    virtual void OnMouseMove(unsigned flags, Point p);
    // After a successful TrackMouse(): the pointer left the window (ends the tracking).
    virtual void OnMouseLeave();
    // After a successful TrackMouse(): the pointer rested for the hover time (ends the tracking).
    virtual void OnMouseHover(Point p);
    virtual void OnLButtonDown(unsigned flags, Point p);
    virtual void OnLButtonUp(unsigned flags, Point p);
    virtual void OnLButtonDblClk(unsigned flags, Point p);
    virtual void OnRButtonUp(unsigned flags, Point p);
    // The wheel turned over the window: notches > 0 away from the user (up), < 0 towards (down).
    virtual void OnMouseWheel(int notches, Point p);

    // Sees every key-down in the window (its edit fields included) before anything handles it.
    // Returns true to consume the key.
    virtual bool PreTranslateKeyDown(int virtualKey);

    // The window came on screen: it was shown, or its minimised state changed while it is shown.
    virtual void OnShown();
    // The window became active (true) or lost activation to another window (false).
    virtual void OnActivate(bool active);
    // Somebody asked the window to close (the desktop, or a posted close message). The default
    // destroys nothing: each window decides.
    virtual void OnClose();
    // The window is being destroyed; the handler must not use its id afterwards.
    virtual void OnDestroy();

    // The window's elements as assistive technology sees them, in reading order.
    [[nodiscard]] virtual std::vector<AccessibleElement> AccessibleElements() const;
    // Assistive technology asks for element `index` to do what a click on it does, or to take
    // the keyboard focus.
    virtual void AccessibleActivate(int index);
    virtual void AccessibleFocus(int index);
};

} // namespace tarvik
