/*
 * Builds a macro's four-byte actions and edits its action list so that MacroCommandActionNum stays
 * in step with it. Delays are code 3 with a big-endian 24-bit duration, and key actions carry the
 * release flag in byte 1. InsertActions checks room for the whole batch before inserting, and
 * DeleteAction removes one row and returns the selection that follows. ChangeKey finds the paired
 * press or release through PartnerOf before rewriting either code, because the pairing is matched
 * on the old code.
 */
#include "dialogs/macros/MacroEditing.h"

#include "buttons/ButtonConstants.h"
#include "ui/controls/MacroActionText.h"

#include <algorithm>
#include <optional>

namespace tarvik {

namespace {

constexpr std::uint8_t kDelayCode = 3;
constexpr std::uint32_t kDelayMask = 0xFFFFFF;

} // namespace

MacroAction DelayAction(std::uint32_t ms)
{
    // Durations above 24 bits lose their high bits: 0x01000032 keeps 0x000032, which is 50 ms.
    ms &= kDelayMask;
    return {{kDelayCode, std::uint8_t(ms >> 16), std::uint8_t(ms >> 8), std::uint8_t(ms)}};
}

std::uint32_t DelayOf(const MacroAction& action)
{
    // This undoes DelayAction: bytes (3, 0x00, 0x01, 0xF4) give 0x0001F4, which is 500.
    return std::uint32_t(action.bytes[1]) << 16 | std::uint32_t(action.bytes[2]) << 8 | action.bytes[3];
}

MacroAction KeyAction(std::uint8_t code, bool release)
{
    // Bytes 2 and 3 stay 0 for presses and releases alike.
    return {{code, release ? kReleaseFlag : std::uint8_t(0), 0, 0}};
}

std::array<MacroAction, 3> Stroke(std::uint8_t code)
{
    // The middle delay is not a command, so one stroke takes three slots but only two commands.
    return {KeyAction(code, false), DelayAction(kStrokeDelayMs), KeyAction(code, true)};
}

bool HasRoomFor(const MacroKey& macro, std::size_t actions, std::size_t commands)
{
    // Both limits must hold: 330 actions plus a stroke fits in 336 slots, yet fails when the
    // command count is already 167.
    return macro.MacroActionNum() + actions <= kMacroActionSlots &&
           macro.MacroCommandActionNum + commands <= kMaxMacroCommands;
}

bool InsertActions(MacroKey& macro, std::size_t at, std::span<const MacroAction> actions)
{
    // The commands are counted and checked before anything is inserted, so the batch goes in whole
    // or not at all.
    const auto commands = std::size_t(std::count_if(actions.begin(), actions.end(),
                                                    [](const MacroAction& a) { return !IsDelayAction(a); }));
    if (!HasRoomFor(macro, actions.size(), commands))
        return false;
    // An index past the end appends.
    at = std::min<std::size_t>(at, macro.MacroActionNum());
    for (const MacroAction& action : actions)
        (void)macro.InsertAction(at++, action); // room was checked
    // The room check caps the sum at 168, so it fits the byte.
    macro.MacroCommandActionNum = std::uint8_t(macro.MacroCommandActionNum + commands);
    return true;
}

int DeleteAction(MacroKey& macro, int selected)
{
    const std::uint32_t count = macro.MacroActionNum();
    // With no selection (-1) or an index past the end, the selection comes back unchanged and
    // nothing is removed.
    if (selected < 0 || std::uint32_t(selected) >= count)
        return selected;
    // The action is read before removal, because removing shifts the later rows up.
    const bool command = !IsDelayAction(macro.Action(std::size_t(selected)));
    (void)macro.RemoveAction(std::size_t(selected)); // the index was checked
    // The guard keeps the count from wrapping below 0 when it was already out of step.
    if (command && macro.MacroCommandActionNum > 0)
        --macro.MacroCommandActionNum;
    if (macro.MacroActionNum() == 0)
        return -1;
    // With 5 rows, deleting row 4 selects row 3 and deleting row 2 keeps row 2; a macro left empty
    // returned -1 above.
    return std::uint32_t(selected) + 1 >= count && selected > 0 ? selected - 1 : selected;
}

namespace {

bool IsKeyAction(const MacroAction& action)
{
    // Mouse codes are commands too, so they are excluded explicitly.
    return IsCommandAction(action) && !IsMacroMouseAction(action.bytes[0]);
}

bool IsRelease(const MacroAction& action) { return (action.bytes[1] & kReleaseFlag) != 0; }

std::optional<std::size_t> PartnerOf(const MacroKey& macro, std::size_t index)
{
    const MacroAction own = macro.Action(index);
    const bool release = IsRelease(own);
    // Only byte 0 is compared, so a press and a release of one key match each other.
    const auto onSameKey = [&](std::size_t other) { return macro.Action(other).bytes[0] == own.bytes[0]; };
    if (release) {
        // Counting down with other-- > 0 visits index-1 down to 0 without wrapping the unsigned
        // index.
        for (std::size_t other = index; other-- > 0;)
            if (onSameKey(other))
                return IsRelease(macro.Action(other)) ? std::nullopt : std::optional(other);
    } else {
        for (std::size_t other = index + 1; other < macro.MacroActionNum(); ++other)
            if (onSameKey(other))
                return IsRelease(macro.Action(other)) ? std::optional(other) : std::nullopt;
    }
    return std::nullopt;
}

void SetKey(MacroKey& macro, std::size_t index, std::uint8_t code)
{
    MacroAction action = macro.Action(index);
    action.bytes[0] = code;
    (void)macro.SetAction(index, action);
}

} // namespace

bool ChangeKey(MacroKey& macro, std::size_t index, std::uint8_t code)
{
    // The index is checked before Action is read.
    if (index >= macro.MacroActionNum() || !IsKeyAction(macro.Action(index)))
        return false;
    // The partner is found while the action still holds its old code, because PartnerOf matches on
    // that code.
    if (const std::optional<std::size_t> partner = PartnerOf(macro, index))
        SetKey(macro, *partner, code);
    SetKey(macro, index, code);
    return true;
}

} // namespace tarvik
