#include "MacroItemLocation.h"

namespace tarvik {

namespace {

bool isSlotIndex(std::int32_t index)
{
    return index >= 0 && index < kMacroSlotsPerParent;
}

} // namespace

bool MacroItemLocation::isInTree() const
{
    if (stage < 0 || stage >= kMacroStageCount)
        return false;
    const std::int32_t used[] = {stage0Index, stage1Index, stage2Index};
    for (int level = 0; level <= stage; ++level) {
        if (!isSlotIndex(used[level]))
            return false;
    }
    return true;
}

} // namespace tarvik
