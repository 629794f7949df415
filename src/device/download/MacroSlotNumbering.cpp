/*
 * Walks the profile's buttons in order, resolving each macro button's library entry and giving
 * each distinct library position the next slot number from 1. A button whose macro cannot be found
 * is reset to no function. A found one gets its KeyAssignment rebuilt from the macro's loop type,
 * the slot and the repeat count, and receives a fresh copy of the macro when requested.
 */
#include "device/download/MacroSlotNumbering.h"

#include "buttons/ButtonConstants.h"
#include "device/download/DownloadConstants.h"
#include "macros/MacroLibrary.h"

#include <map>
#include <tuple>

namespace tarvik {

namespace {

constexpr std::uint8_t kLoopWithCount = 2;

using Position = std::tuple<int, int, int, int>;

// Slot sharing is keyed on the full library position, so two buttons pointing at the same item get
// one slot.
Position PositionOf(const MacroItemLocation& l) { return {l.stage, l.stage0Index, l.stage1Index, l.stage2Index}; }

} // namespace

bool AssignMacroSlots(ProfileSettings& profile, const MacroLibrary& library, bool refreshCopies,
                      const std::u16string& noFunctionName)
{
    std::map<Position, int> slotOfPosition;
    int nextSlot = 1;
    bool changed = false;
    for (ButtonAssignment& button : profile.buttons) {
        if (button.Value.type != FunctionType::kMacro)
            continue;
        const MacroItemLocation location =
            button.MacroKeyIndex == 0 ? MacroItemLocation{} : library.FindMacro(button.MacroKeyIndex);
        const MacroItem* item = library.ItemAt(location);
        if (!item || !item->macro) {
            button.Name = noFunctionName;
            button.Value = {};
            continue;
        }
        // try_emplace keeps the first slot given to a position, and nextSlot advances only for a
        // new one.
        const auto [entry, isNew] = slotOfPosition.try_emplace(PositionOf(location), nextSlot);
        if (isNew)
            ++nextSlot;
        const MacroKey& macro = *item->macro;
        if (refreshCopies) {
            button.MacroKey.CopyFrom(&macro);
            changed = true;
        }
        // For example, loop type 2 at slot 3 packs param1 as 0x23, and only that loop type carries
        // the repeat count in param2.
        button.Value = {FunctionType::kMacro, std::uint8_t((macro.MacroKeyLoopType << 4) | (entry->second & 0x0F)),
                        macro.MacroKeyLoopType == kLoopWithCount ? macro.MacroKeyLoopNum : std::uint8_t(0)};
    }
    return changed;
}

} // namespace tarvik
