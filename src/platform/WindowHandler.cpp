#include "platform/WindowHandler.h"

namespace tarvik {

MessageResult WindowHandler::onMessage(std::uint32_t, WParam, LParam) { return 0; }
void WindowHandler::onTimer(int) {}
void WindowHandler::onPaint(Canvas&, const Rect&) {}
void WindowHandler::onMouseMove(unsigned, Point) {}
void WindowHandler::onMouseLeave() {}
void WindowHandler::onMouseHover(Point) {}
void WindowHandler::onLButtonDown(unsigned, Point) {}
void WindowHandler::onLButtonUp(unsigned, Point) {}
void WindowHandler::onLButtonDblClk(unsigned, Point) {}
void WindowHandler::onRButtonUp(unsigned, Point) {}
void WindowHandler::onMouseWheel(int, Point) {}
bool WindowHandler::preTranslateKeyDown(int) { return false; }
void WindowHandler::onShown() {}
void WindowHandler::onActivate(bool) {}
void WindowHandler::onClose() {}
void WindowHandler::onDestroy() {}
std::vector<AccessibleElement> WindowHandler::accessibleElements() const { return {}; }
void WindowHandler::accessibleActivate(int) {}
void WindowHandler::accessibleFocus(int) {}

} // namespace tarvik
