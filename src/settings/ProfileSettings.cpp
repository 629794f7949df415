/*
 * Gives access to a ProfileSettings' general entries and buttons. The GeneralField value is used
 * directly as the index into the general array, and every general value is stored as decimal text.
 * Writes to the four flag fields listed in kFlagFields are first reduced to 0 or 1. Button access
 * checks the index against kButtonCount and returns nullptr when it is out of range.
 */
#include "ProfileSettings.h"

#include "textfile/LineParsers.h"
#include "textfile/NumberText.h"

namespace tarvik {
namespace {

enum class StoreRule { Unchanged, NonZeroIsOne, PositiveIsOne };

struct FieldRule {
    GeneralField field;
    StoreRule rule;
};

// Only these four fields are normalised. Any field missing from this table keeps the number it is
// given.
constexpr FieldRule kFlagFields[] = {
    {GeneralField::AccelerationEnable, StoreRule::NonZeroIsOne},
    {GeneralField::ScrollWheelPageEnable, StoreRule::NonZeroIsOne},
    {GeneralField::MoveLightingOnOffMode, StoreRule::PositiveIsOne},
    {GeneralField::MotionWakeup, StoreRule::PositiveIsOne},
};

StoreRule RuleFor(GeneralField field)
{
    for (const FieldRule& entry : kFlagFields)
        if (entry.field == field)
            return entry.rule;
    return StoreRule::Unchanged;
}

TextPair& Entry(ProfileSettings& profile, GeneralField field)
{
    return profile.general[static_cast<std::size_t>(field)];
}

} // namespace

// Part 0 returns the key, and any other part returns the value.
std::u16string GeneralEntry(const ProfileSettings& profile, std::size_t position, int part)
{
    if (position >= kGeneralEntryCount)
        return {};
    const TextPair& entry = profile.general[position];
    return part == 0 ? entry.key : entry.value;
}

std::int64_t GeneralNumber(const ProfileSettings& profile, GeneralField field)
{
    return DecimalValue(profile.general[static_cast<std::size_t>(field)].value);
}

void SetGeneralNumber(ProfileSettings& profile, GeneralField field, int value)
{
    // For a value of -3, AccelerationEnable stores "1" (non-zero), MotionWakeup stores "0" (not
    // positive) and PointerSpeed stores "-3".
    switch (RuleFor(field)) {
    case StoreRule::NonZeroIsOne:
        value = value != 0 ? 1 : 0;
        break;
    case StoreRule::PositiveIsOne:
        value = value > 0 ? 1 : 0;
        break;
    case StoreRule::Unchanged:
        break;
    }
    Entry(profile, field).value = DecimalText(value);
}

void SetProfileName(ProfileSettings& profile, std::u16string name)
{
    Entry(profile, GeneralField::ProfileName).value = std::move(name);
}

const std::u16string& ProfileName(const ProfileSettings& profile)
{
    return profile.general[static_cast<std::size_t>(GeneralField::ProfileName)].value;
}

// Any index at or above kButtonCount yields nullptr rather than touching the array.
ButtonAssignment* Button(ProfileSettings& profile, std::size_t index)
{
    return index < kButtonCount ? &profile.buttons[index] : nullptr;
}

const ButtonAssignment* Button(const ProfileSettings& profile, std::size_t index)
{
    return index < kButtonCount ? &profile.buttons[index] : nullptr;
}

void AssignMacro(ButtonAssignment& button, const MacroKey* macro)
{
    button.MacroKey.CopyFrom(macro);
}

bool SetButtonAssignment(ProfileSettings& profile, std::size_t button, std::u16string name, KeyAssignment value,
                         const MacroKey* macro)
{
    ButtonAssignment* assignment = Button(profile, button);
    if (assignment == nullptr)
        return false;
    assignment->Name = std::move(name);
    assignment->Value = value;
    AssignMacro(*assignment, macro);
    // Without a macro, the earlier MacroKeyIndex stays as it was, even though AssignMacro has
    // already changed the button's macro.
    if (macro != nullptr)
        assignment->MacroKeyIndex = macro->MacroKeyIndex;
    return true;
}

void SetLighting1Mode(ProfileSettings& profile, std::u16string name, ThreeBytes value)
{
    profile.Lighting1Name = std::move(name);
    profile.Lighting1ModeValue = value;
}

} // namespace tarvik
