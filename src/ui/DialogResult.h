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

} // namespace tarvik
