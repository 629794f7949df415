/*
 * Reads and writes radio selections in the shared RadioSelectionMask, with a compile-time check
 * that the member table is consistent.
 */
#include "ui/controls/RadioGroups.h"

#include "ui/controls/SelectionWords.h"

namespace tarvik {
namespace {

// Each bit belongs to exactly one member and lies inside its group.
constexpr bool MembersAreConsistent()
{
    std::uint32_t seen = 0;
    for (const RadioMember& member : kRadioMembers) {
        // A bit must be a single power of two, lie inside its group and appear only once; a zero
        // bit fails the group test.
        if ((member.bit & (member.bit - 1)) != 0 || (member.bit & member.groupBits) == 0 || (seen & member.bit) != 0)
            return false;
        seen |= member.bit;
    }
    return true;
}
static_assert(MembersAreConsistent());

} // namespace

bool IsRadioSelected(unsigned id)
{
    const auto member = FindRadioMember(id);
    return member && (RadioSelectionMask() & member->bit) != 0;
}

void SelectRadio(unsigned id)
{
    if (const auto member = FindRadioMember(id))
        RadioSelectionMask() = (RadioSelectionMask() & ~member->groupBits) | member->bit;
}

} // namespace tarvik
