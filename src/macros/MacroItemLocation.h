#pragma once

#include "MacroConstants.h"

#include <cstdint>

namespace tarvik {

// A slot of the library tree. Stage 0 uses stage0Index only; stage 1 uses stage0Index (the root
// slot) and stage1Index; stage 2 uses all three. Unused indices are 0. Stage -1 designates
// nothing. The numbers are kept as read from a file, so a location may lie outside the tree.
struct MacroItemLocation {
    std::int32_t stage = kNoMacroStage;
    std::int32_t stage0Index = 0;
    std::int32_t stage1Index = 0;
    std::int32_t stage2Index = 0;

    // Whether the stage is 0..2 and every index that stage uses is 0..59.
    [[nodiscard]] bool IsInTree() const;
    // The index the stage uses: the slot within the parent. Only for a location in the tree.
    [[nodiscard]] std::int32_t Slot() const;

    friend bool operator==(const MacroItemLocation&, const MacroItemLocation&) = default;
};

// Child slot `slot` of a parent addressed as in MacroLibrary::NameExists: the children are at
// `stage`, below root slot `stage0Index` (stages 1, 2) and stage-1 slot `stage1Index` (stage 2).
[[nodiscard]] MacroItemLocation ChildLocation(int stage, int stage0Index, int stage1Index, int slot);

} // namespace tarvik
