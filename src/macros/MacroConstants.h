#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvik {

// Action slots of one macro; every macro and every button's macro copy has exactly this many.
inline constexpr std::size_t kMacroActionSlots = 336;

// Loop settings of a macro that was just created.
inline constexpr std::uint8_t kDefaultMacroLoopType = 2;
inline constexpr std::uint8_t kDefaultMacroLoopNum = 1;

// The library tree: every parent (the root, each root slot, each stage-1 slot) has this many
// ordered child slots, and there are three stages (0 = root, 1, 2). Slot positions are stored in
// the library file, so they are kept exactly.
inline constexpr int kMacroSlotsPerParent = 60;
inline constexpr int kMacroStageCount = 3;
// The stage of a location that designates nothing.
inline constexpr int kNoMacroStage = -1;
// The library file below the config folder, and the first line of every library and export file.
inline constexpr std::string_view kMacroLibraryFileName = "MacroLibraryFile.mlf";
inline constexpr std::u16string_view kMacroLibraryHeader = u"[MacroLibrary]";
// Every action is written as four two-digit hexadecimal bytes, all 336 slots on one line.
inline constexpr std::size_t kActionHexDigits = 8;
inline constexpr std::size_t kAllActionDigits = kMacroActionSlots * kActionHexDigits;
static_assert(kAllActionDigits == 2688);
// The bytes those digits stand for: the four of slot 0, then the four of slot 1, and so on.
inline constexpr std::size_t kAllActionBytes = kAllActionDigits / 2;

// The counter a new library hands its first macro.
inline constexpr std::int32_t kFirstMacroKeyIndex = 1;

} // namespace tarvik
