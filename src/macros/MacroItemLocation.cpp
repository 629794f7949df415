/*
 * Checks and decodes library-tree locations: IsInTree tests the stage and only the indices that
 * stage uses, Slot picks the index of the location's own level, and ChildLocation builds a child's
 * location with its unused indices set to 0.
 */
#include "MacroItemLocation.h"

namespace tarvik {

namespace {

bool IsSlotIndex(std::int32_t index)
{
    return index >= 0 && index < kMacroSlotsPerParent;
}

} // namespace

bool MacroItemLocation::IsInTree() const
{
    if (stage < 0 || stage >= kMacroStageCount)
        return false;
    const std::int32_t used[] = {stage0Index, stage1Index, stage2Index};
    // Indices past the stage are ignored, so {0, 5, 99, 99} is in the tree.
    for (int level = 0; level <= stage; ++level) {
        if (!IsSlotIndex(used[level]))
            return false;
    }
    return true;
}

std::int32_t MacroItemLocation::Slot() const
{
    const std::int32_t indices[] = {stage0Index, stage1Index, stage2Index};
    return indices[stage];
}

MacroItemLocation ChildLocation(int stage, int stage0Index, int stage1Index, int slot)
{
    switch (stage) {
    case 0:
        return {0, slot, 0, 0};
    case 1:
        return {1, stage0Index, slot, 0};
    default:
        return {2, stage0Index, stage1Index, slot};
    }
}

} // namespace tarvik
