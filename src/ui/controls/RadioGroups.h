#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tarvik {

// A radio button's place in RadioSelectionMask: its own bit and the bits of its whole group.
struct RadioMember {
    unsigned id;
    std::uint32_t bit;
    std::uint32_t groupBits;
};

inline constexpr std::uint32_t kRadioGroupA = 0x7F;
inline constexpr std::uint32_t kRadioGroupB = 0x180;
inline constexpr std::uint32_t kRadioGroupC = 0x600;
inline constexpr std::uint32_t kRadioGroupD = 0x1800;
inline constexpr std::uint32_t kRadioGroupE = 0xE000;
inline constexpr std::uint32_t kRadioGroupF = 0xF0000;
inline constexpr std::uint32_t kRadioGroupG = 0x300000;

inline constexpr std::array<RadioMember, 22> kRadioMembers{{
    {2006, 0x1, kRadioGroupA},
    {2080, 0x2, kRadioGroupA},
    {2081, 0x4, kRadioGroupA},
    {2082, 0x8, kRadioGroupA},
    {2083, 0x10, kRadioGroupA},
    {2084, 0x20, kRadioGroupA},
    {2085, 0x40, kRadioGroupA},
    {2009, 0x80, kRadioGroupB},
    {2010, 0x100, kRadioGroupB},
    {3501, 0x200, kRadioGroupC},
    {3502, 0x400, kRadioGroupC},
    {3240, 0x800, kRadioGroupD},
    {3250, 0x1000, kRadioGroupD},
    {2031, 0x2000, kRadioGroupE},
    {2032, 0x4000, kRadioGroupE},
    {2033, 0x8000, kRadioGroupE},
    {3030, 0x10000, kRadioGroupF},
    {3031, 0x20000, kRadioGroupF},
    {3032, 0x40000, kRadioGroupF},
    {3033, 0x80000, kRadioGroupF},
    {3510, 0x100000, kRadioGroupG},
    {3511, 0x200000, kRadioGroupG},
}};

// The member with the id; none for an id outside every group.
constexpr std::optional<RadioMember> FindRadioMember(unsigned id)
{
    for (const RadioMember& member : kRadioMembers)
        if (member.id == id)
            return member;
    return std::nullopt;
}

// Whether the radio button's bit is set in RadioSelectionMask; false for an id outside every group.
[[nodiscard]] bool IsRadioSelected(unsigned id);
// Clears the button's group in RadioSelectionMask and sets its bit; other ids change nothing.
void SelectRadio(unsigned id);

} // namespace tarvik
