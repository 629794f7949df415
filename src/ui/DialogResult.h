#pragma once

namespace tarvik {

// How a modal dialog ended.
namespace DialogResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
} // namespace DialogResult

// Event codes a control sends to its parent in lParam.
namespace ControlEvent {
inline constexpr int Press = 1;
inline constexpr int Click = 2;
inline constexpr int Drag = 3;
inline constexpr int PointerEntered = 4;
inline constexpr int PointerLeft = 5;
inline constexpr int DoubleClick = 10;
inline constexpr int RightClick = 11;
inline constexpr int PointerMoving = 12;
} // namespace ControlEvent

} // namespace tarvik
