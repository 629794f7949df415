#include "platform/WindowHandler.h"

namespace tarvik {

MessageResult WindowHandler::onMessage(std::uint32_t, WParam, LParam) { return 0; }
void WindowHandler::onTimer(int) {}
void WindowHandler::OnPaint(Canvas&, const Rect&) {}
void WindowHandler::onMouseMove(unsigned, Point) {}
void WindowHandler::OnMouseLeave() {}
void WindowHandler::OnMouseHover(Point) {}
void WindowHandler::onLButtonDown(unsigned, Point) {}
void WindowHandler::onLButtonUp(unsigned, Point) {}
void WindowHandler::onLButtonDblClk(unsigned, Point) {}
void WindowHandler::onRButtonUp(unsigned, Point) {}
void WindowHandler::OnMouseWheel(int, Point) {}
bool WindowHandler::PreTranslateKeyDown(int) { return false; }
void WindowHandler::OnShown() {}
void WindowHandler::OnActivate(bool) {}
void WindowHandler::OnClose() {}
void WindowHandler::OnDestroy() {}
std::vector<AccessibleElement> WindowHandler::AccessibleElements() const { return {}; }
void WindowHandler::AccessibleActivate(int) {}
void WindowHandler::AccessibleFocus(int) {}

} // namespace tarvik
