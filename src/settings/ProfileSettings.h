#pragma once

#include "KeyAssignment.h"
#include "MacroKey.h"
#include "SettingsConstants.h"
#include "core/ColorRef.h"
#include "textfile/TextPair.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvik {

// Positions of the twenty general entries of a profile.
enum class GeneralField : std::size_t {
    ProfileName,
    GameFile0,
    GameFile1,
    GameFile2,
    DoubleClickSpeed,
    PointerSpeed,
    AccelerationEnable,
    ScrollWheelSpeed,
    ScrollWheelPageEnable,
    TiltSpeed,
    Sensitivity_X,
    Sensitivity_Y,
    XYSynchronous,
    X_DPI,
    Y_DPI,
    MoveLightingOnOffMode,
    PowerDownTime,
    LiftDetectionHeight,
    KeyDebounce,
    MotionWakeup,
};

using ThreeBytes = std::array<std::uint8_t, 3>;
using PerMode = std::array<std::uint8_t, kLightingModeCount>;

// One button's function. The macro is a private copy, never shared with the macro library.
struct ButtonAssignment {
    std::u16string Name;
    KeyAssignment Value;
    std::uint32_t MacroKeyIndex = 0;
    tarvik::MacroKey MacroKey;

    friend bool operator==(const ButtonAssignment&, const ButtonAssignment&) = default;
};

// Everything the tool keeps for one profile slot, in the order of the profile file.
struct ProfileSettings {
    std::array<TextPair, kGeneralEntryCount> general;
    std::array<ButtonAssignment, kButtonCount> buttons;

    std::u16string PollingRateName;
    ThreeBytes PollingRateValue{}; // byte 0: 0 = 125 Hz .. 3 = 1000 Hz

    // Lighting zone 1: ten effect modes, each with its own speed, brightness, colours, direction.
    std::uint8_t Lighting1OffOn = 0;
    std::u16string Lighting1Name;
    ThreeBytes Lighting1ModeValue{}; // byte 0: the current mode 0..9
    PerMode Lighting1Speed{};
    PerMode Lighting1Brightness{};
    std::array<std::array<std::uint8_t, kColorSlotCount>, kLightingModeCount> Lighting1ColorSelected{};
    std::array<std::array<ColorRef, kColorSlotCount>, kLightingModeCount> Lighting1FixedColor{};
    PerMode Lighting1Direction{};

    // Lighting zone 2: saved and loaded, nothing else reads it.
    std::uint8_t Lighting2OffOn = 0;
    std::u16string Lighting2Name;
    ThreeBytes Lighting2ModeValue{};
    std::uint8_t Lighting2Speed = 0;
    std::uint8_t Lighting2Brightness = 0;
    ColorRef Lighting2FixedColor = 0;

    // DPI group: reset on its own when the sensor model changes.
    std::uint8_t DPIOffOnFlagValue = 0; // bit i: level i enabled
    std::array<std::uint16_t, kDpiLevelCount> XYSetting{}; // indices into the sensor's DPI table
    std::uint8_t CurrentDPILevelValue = 0;
    std::array<ColorRef, kDpiLevelCount> DPILevelIndication{};
    std::uint8_t AngleSnapValue = 0;
    std::uint8_t LiftDetectionValue = 0;

    friend bool operator==(const ProfileSettings&, const ProfileSettings&) = default;
};

// The key (part 0) or value (part 1) text of general entry `position`; empty for a position of 20
// or more.
[[nodiscard]] std::u16string GeneralEntry(const ProfileSettings& profile, std::size_t position, int part);

// A general value read as a decimal number (0 for text that is not a number).
[[nodiscard]] std::int64_t GeneralNumber(const ProfileSettings& profile, GeneralField field);

// Stores a general value as decimal text. AccelerationEnable and ScrollWheelPageEnable store 1 for
// any non-zero argument, MoveLightingOnOffMode and MotionWakeup 1 for a positive one; the others
// store the number unchanged.
void SetGeneralNumber(ProfileSettings& profile, GeneralField field, int value);

void SetProfileName(ProfileSettings& profile, std::u16string name);
[[nodiscard]] const std::u16string& ProfileName(const ProfileSettings& profile);

// The assignment of button `index` (0..7); nullptr for any other index.
[[nodiscard]] ButtonAssignment* Button(ProfileSettings& profile, std::size_t index);
[[nodiscard]] const ButtonAssignment* Button(const ProfileSettings& profile, std::size_t index);

// Makes the button's private macro a copy of `macro` (nullptr: only empties its action count).
void AssignMacro(ButtonAssignment& button, const MacroKey* macro);

// Sets a button's name and function and copies the macro into it; with a macro the button's
// MacroKeyIndex becomes the macro's, without one it keeps its value. False for a button index
// outside 0..7 (nothing changes).
[[nodiscard]] bool SetButtonAssignment(ProfileSettings& profile, std::size_t button, std::u16string name,
                                       KeyAssignment value, const MacroKey* macro);

// Sets the lighting zone 1 mode from a chosen menu item.
void SetLighting1Mode(ProfileSettings& profile, std::u16string name, ThreeBytes value);

} // namespace tarvik
