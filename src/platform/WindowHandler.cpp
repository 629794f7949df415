/*
 * Gives every window event a do-nothing default, so a window handler overrides only the events it
 * uses.
 */
#include "platform/WindowHandler.h"

namespace tarvik {

MessageResult WindowHandler::OnMessage(std::uint32_t, WParam, LParam)
{
    return 0;
}
void WindowHandler::OnTimer(int)
{
}
void WindowHandler::OnPaint(Canvas&, const Rect&) {}
void WindowHandler::OnMouseMove(unsigned, Point)
{
}
void WindowHandler::OnMouseLeave() {}
void WindowHandler::OnMouseHover(Point) {}
void WindowHandler::OnLButtonDown(unsigned, Point)
{
}
void WindowHandler::OnLButtonUp(unsigned, Point)
{
}
void WindowHandler::OnLButtonDblClk(unsigned, Point)
{
}
void WindowHandler::OnRButtonUp(unsigned, Point)
{
}
void WindowHandler::OnMouseWheel(int, Point) {}
// No key is consumed by default, so each key-down goes on to its normal handling.
bool WindowHandler::PreTranslateKeyDown(int) { return false; }
void WindowHandler::OnShown() {}
void WindowHandler::OnActivate(bool) {}
void WindowHandler::OnClose() {}
void WindowHandler::OnDestroy() {}
// With no elements, assistive technology sees the window as empty, and the activate and focus
// calls below have nothing to act on.
std::vector<AccessibleElement> WindowHandler::AccessibleElements() const { return {}; }
void WindowHandler::AccessibleActivate(int) {}
void WindowHandler::AccessibleFocus(int) {}

} // namespace tarvik
