#pragma once

namespace tarvik {

// How a modal dialog ended.
namespace DialogResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
} // namespace DialogResult

// The controls every secondary dialog shares; the dialog base ends the dialog on their clicks.
namespace DialogControlId {
inline constexpr unsigned Close = 2004;
inline constexpr unsigned Ok = 2010;
inline constexpr unsigned Cancel = 2011;
} // namespace DialogControlId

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
