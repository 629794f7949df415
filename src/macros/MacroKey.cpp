/*
 * Keeps a macro's actions in a fixed array of 336 slots with a count of the leading used ones.
 * Insertion and removal shift the whole array, so slots past the count move as well and stay part
 * of the byte image that files carry. ActionBytes and SetActionBytes flatten and refill all slots
 * in slot order, and CopyFrom rebuilds a copy by repeated InsertAction.
 */
#include "MacroKey.h"

#include <algorithm>
#include <limits>

namespace tarvik {

void MacroKey::SetMacroActionNum(std::uint32_t count)
{
    actionNum_ = std::min<std::uint32_t>(count, kMacroActionSlots);
}

bool MacroKey::SetAction(std::size_t index, MacroAction action)
{
    if (index >= kMacroActionSlots)
        return false;
    actions_[index] = action;
    return true;
}

bool MacroKey::InsertAction(std::size_t index, MacroAction action)
{
    if (actionNum_ >= kMacroActionSlots)
        return false;
    // An index past the count appends: with count 5, index 9 inserts at slot 5.
    index = std::min<std::size_t>(index, actionNum_);
    // Shifts up to the array's end, not up to the count: with count 3 and index 1, slots 1..334
    // move to 2..335.
    std::move_backward(actions_.begin() + static_cast<std::ptrdiff_t>(index), actions_.end() - 1,
                       actions_.end());
    actions_[index] = action;
    ++actionNum_;
    return true;
}

bool MacroKey::RemoveAction(std::size_t index)
{
    if (index >= actionNum_)
        return false;
    std::move(actions_.begin() + static_cast<std::ptrdiff_t>(index) + 1, actions_.end(),
              actions_.begin() + static_cast<std::ptrdiff_t>(index));
    actions_.back() = MacroAction{};
    --actionNum_;
    return true;
}

MacroAction MacroKey::Action(std::size_t index) const
{
    return index < kMacroActionSlots ? actions_[index] : actions_[0];
}

static_assert(kAllActionBytes == kMacroActionSlots * sizeof(MacroAction::bytes));

std::array<std::uint8_t, kAllActionBytes> MacroKey::ActionBytes() const
{
    std::array<std::uint8_t, kAllActionBytes> bytes{};
    auto out = bytes.begin();
    // std::copy returns the end of what it wrote, so each action's bytes follow the previous
    // action's bytes.
    for (const MacroAction& action : actions_)
        out = std::copy(action.bytes.begin(), action.bytes.end(), out);
    return bytes;
}

void MacroKey::SetActionBytes(std::span<const std::uint8_t, kAllActionBytes> bytes)
{
    auto in = bytes.begin();
    for (MacroAction& action : actions_) {
        std::copy_n(in, action.bytes.size(), action.bytes.begin());
        in += static_cast<std::ptrdiff_t>(action.bytes.size());
    }
}

std::uint8_t MacroKey::CountCommandActions() const
{
    const auto used = actions_.begin() + static_cast<std::ptrdiff_t>(actionNum_);
    const auto commands = std::count_if(actions_.begin(), used, IsCommandAction);
    // Clamped so a count above 255 reads 255 instead of wrapping in the uint8_t.
    return static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(commands, std::numeric_limits<std::uint8_t>::max()));
}

void MacroKey::CopyFrom(const MacroKey* source)
{
    // Reset first so the appends below start at slot 0.
    actionNum_ = 0;
    if (source == nullptr)
        return;
    name = source->name;
    MacroKeyIndex = source->MacroKeyIndex;
    MacroCommandActionNum = source->MacroCommandActionNum;
    MacroKeyLoopNum = source->MacroKeyLoopNum;
    MacroKeyLoopType = source->MacroKeyLoopType;
    // Appending through insertAction moves the stale slots beyond the count up by one each time,
    // exactly as the stored copies have always been built; files carry those slots too.
    for (std::uint32_t i = 0; i < source->actionNum_; ++i)
        (void)InsertAction(i, source->actions_[i]);
}

} // namespace tarvik
