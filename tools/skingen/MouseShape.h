#pragma once

#include <QPainterPath>

// The top view of the mouse in the coordinates of the 215 x 398 mouse picture. The application
// icon draws the same body, so the two stay alike.
namespace tarvik::skingen::mouse_shape {

[[nodiscard]] QPainterPath Body();
// The part of the body in front of the line where the main buttons end.
[[nodiscard]] QPainterPath ButtonDeck();
[[nodiscard]] QPainterPath WheelSlot();
[[nodiscard]] QPainterPath Wheel();
[[nodiscard]] QPainterPath DpiButton();
[[nodiscard]] QPainterPath FrontSideButton(); // button 7, in front on the left
[[nodiscard]] QPainterPath SideButtonForward(); // button 4
[[nodiscard]] QPainterPath SideButtonBack();    // button 5
// The seam between the two main buttons and the seam where they meet the palm rest.
[[nodiscard]] QPainterPath Seams();
// Creases on the palm rest, open paths to be stroked.
[[nodiscard]] QPainterPath PanelLines();
// The emblem on the palm rest.
[[nodiscard]] QPainterPath Emblem();

} // namespace tarvik::skingen::mouse_shape
