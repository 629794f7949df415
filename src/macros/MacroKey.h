#pragma once

#include "MacroAction.h"
#include "MacroConstants.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tarvik {

// One macro: a name, its library id, a loop setting and up to 336 actions.
// Slots at and beyond the action count carry no meaning but are kept: files write all 336 slots,
// so they must survive a load and a save unchanged.
class MacroKey {
public:
    std::u16string name;
    std::uint32_t MacroKeyIndex = 0;
    std::uint8_t MacroKeyLoopType = kDefaultMacroLoopType;
    std::uint8_t MacroKeyLoopNum = kDefaultMacroLoopNum;
    // Maintained by the editing operations of the macro editor; a library file's value is taken as
    // stored. A profile file does not carry it: its reader sets it to CountCommandActions().
    std::uint8_t MacroCommandActionNum = 0;

    // Number of used actions, always 0..336.
    [[nodiscard]] std::uint32_t MacroActionNum() const { return actionNum_; }
    // Sets the used-action count; a count above 336 (only a damaged file can carry one) becomes 336.
    void SetMacroActionNum(std::uint32_t count);

    // Overwrites slot `index`; false when index >= 336. The action count is unchanged.
    [[nodiscard]] bool SetAction(std::size_t index, MacroAction action);
    // Inserts at `index` (clamped to the action count), moving later slots up; slot 335 is lost.
    // False, changing nothing, when the macro already holds 336 actions.
    [[nodiscard]] bool InsertAction(std::size_t index, MacroAction action);
    // Removes the action at `index`, moving later slots down; slot 335 becomes zero.
    // False when index is not below the action count.
    [[nodiscard]] bool RemoveAction(std::size_t index);
    // The action in slot `index`; an index >= 336 reads slot 0.
    [[nodiscard]] MacroAction Action(std::size_t index) const;
    // All 336 slots as the files hold them (see kAllActionBytes), taken or overwritten at once.
    // The action count is unchanged.
    [[nodiscard]] std::array<std::uint8_t, kAllActionBytes> ActionBytes() const;
    void SetActionBytes(std::span<const std::uint8_t, kAllActionBytes> bytes);
    // How many of the used actions are commands (IsCommandAction), at most 255.
    [[nodiscard]] std::uint8_t CountCommandActions() const;
    // Makes this the private copy of `source`: the action count becomes 0; with no source nothing
    // else changes; otherwise the name, id, loop settings and command count are copied and the
    // source's used actions are appended with insertAction.
    void CopyFrom(const MacroKey* source);

    friend bool operator==(const MacroKey&, const MacroKey&) = default;

private:
    std::uint32_t actionNum_ = 0;
    std::array<MacroAction, kMacroActionSlots> actions_{};
};

} // namespace tarvik
