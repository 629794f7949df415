#pragma once

namespace tarvik {

// Event codes a control sends to its parent in lParam of its notification, whose message number is
// the control's id.
namespace ControlEvent {
inline constexpr int Press = 1;
inline constexpr int Click = 2; // also a slider's release after dragging
inline constexpr int Drag = 3;  // a slider moved while dragging; wParam = the new position
inline constexpr int PointerEntered = 4;
inline constexpr int PointerLeft = 5;
inline constexpr int DoubleClick = 10;
inline constexpr int RightClick = 11;
inline constexpr int PointerMoving = 12;
} // namespace ControlEvent

} // namespace tarvik
