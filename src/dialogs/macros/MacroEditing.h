#pragma once

#include "macros/MacroKey.h"

#include <array>
#include <cstdint>
#include <span>

namespace tarvik {

// The rules every edit of a macro's actions keeps: at most 168 actions that are not delays (the
// mouse holds no more) and at most 336 actions in all. The command count moves with exactly the
// actions that were inserted or removed and never goes below 0.

inline constexpr unsigned kMaxMacroCommands = 168;
// A recorded delay is at most this long; a typed one at most kMaxTypedDelayMs.
inline constexpr std::uint32_t kMaxRecordedDelayMs = 4095;
inline constexpr std::uint32_t kMaxTypedDelayMs = 15'300'000;
// The delay between the press and the release of an inserted click or key, and an inserted delay.
inline constexpr std::uint32_t kStrokeDelayMs = 50;
inline constexpr std::uint32_t kInsertedDelayMs = 100;
// Byte 1 of a key or button action that releases it.
inline constexpr std::uint8_t kReleaseFlag = 0x80;

// (3, bits 23..16, 15..8, 7..0 of ms); ms above 24 bits keeps its low 24 bits.
[[nodiscard]] MacroAction DelayAction(std::uint32_t ms);
// The 24-bit delay of a delay action.
[[nodiscard]] std::uint32_t DelayOf(const MacroAction& action);
[[nodiscard]] MacroAction KeyAction(std::uint8_t code, bool release);
// Press, 50 ms, release of a key or mouse button.
[[nodiscard]] std::array<MacroAction, 3> Stroke(std::uint8_t code);

// Whether `actions` more actions fit, `commands` of them not delays.
[[nodiscard]] bool HasRoomFor(const MacroKey& macro, std::size_t actions, std::size_t commands);
// Inserts the actions one after the other from `at` (clamped to the action count) and counts the
// ones that are not delays. False, changing nothing, when they do not all fit.
[[nodiscard]] bool InsertActions(MacroKey& macro, std::size_t at, std::span<const MacroAction> actions);
// Removes the selected action (nothing for no selection or one past the end) and returns the
// selection afterwards: the same row, the row above when the last row went, -1 when the macro is
// empty.
[[nodiscard]] int DeleteAction(MacroKey& macro, int selected);

// Gives the key action at `index` the key `code` and keeps presses and releases paired: the
// action's partner on the old key changes with it. A press's partner is the first later action on
// that key when it is a release; a release's partner is the nearest earlier action on that key when
// it is a press. An action without a partner changes alone. False, changing nothing, when `index`
// is not a key action of the macro.
[[nodiscard]] bool ChangeKey(MacroKey& macro, std::size_t index, std::uint8_t code);

} // namespace tarvik
