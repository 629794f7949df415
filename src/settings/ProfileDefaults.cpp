/*
 * Fills a profile with its factory settings. ResetProfileToDefaults writes the general entries,
 * the name, the button assignments, the polling rate and both lightings from the tables here, then
 * ApplySensorDpiDefaults sets the DPI part from the sensor code. Text the user sees, such as
 * button and lighting mode names, comes from the UI text table by number, so the active language
 * decides it. Colours are kept as 0xRRGGBB in the tables and converted with FromRgbHex when
 * copied.
 */
#include "ProfileDefaults.h"

#include "ButtonConstants.h"
#include "textfile/NumberText.h"

#include <string_view>

namespace tarvik {
namespace {

// Colours below are written as 0xRRGGBB, the way people read them.
constexpr ColorRef FromRgbHex(std::uint32_t rrggbb)
{
    // Each cast keeps the low byte of its shift: 0xFA46FF gives red 0xFA, green 0x46 and blue
    // 0xFF.
    return Rgb(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
               static_cast<std::uint8_t>(rrggbb));
}

struct GeneralDefault {
    std::u16string_view key;
    std::u16string_view value;
};

constexpr GeneralDefault kGeneralDefaults[kGeneralEntryCount] = {
    {u"ProfileName", u""},          {u"GameFile0", u""},
    {u"GameFile1", u""},            {u"GameFile2", u""},
    {u"DoubleClickSpeed", u"6"},    {u"PointerSpeed", u"5"},
    {u"AccelerationEnable", u"1"},  {u"ScrollWheelSpeed", u"2"},
    {u"ScrollWheelPageEnable", u"0"}, {u"TiltSpeed", u"2"},
    {u"Sensitivity_X", u"4"},       {u"Sensitivity_Y", u"4"},
    {u"XYSynchronous", u"1"},       {u"X_DPI", u"1"},
    {u"Y_DPI", u"1"},               {u"MoveLightingOnOffMode", u"0"},
    {u"PowerDownTime", u"6"},       {u"LiftDetectionHeight", u"2"},
    {u"KeyDebounce", u"12"},        {u"MotionWakeup", u"1"},
};

struct ButtonDefault {
    // A UI text number; ResetProfileToDefaults puts that text in the button's Name.
    int nameText;
    KeyAssignment value;
};

constexpr ButtonDefault kButtonDefaults[kButtonCount] = {
    {20, {FunctionType::kMouseButton, MouseButtonBit::kLeft, 0}},
    {21, {FunctionType::kMouseButton, MouseButtonBit::kRight, 0}},
    {22, {FunctionType::kMouseButton, MouseButtonBit::kMiddle, 0}},
    {23, {FunctionType::kMouseButton, MouseButtonBit::kFifth, 0}},
    {24, {FunctionType::kMouseButton, MouseButtonBit::kFourth, 0}},
    {42, {FunctionType::kDpi, 0x01, 0}},
    {26, {FunctionType::kDpi, 0x03, 0}},
    {33, {FunctionType::kMouseFunction, 0x02, 0}},
};

constexpr std::u16string_view kDefaultPollingRateName = u"500HZ";
constexpr ThreeBytes kDefaultPollingRateValue = {2, 0, 0};
constexpr ThreeBytes kDefaultLightingModeValue = {1, 0, 0};
constexpr std::uint8_t kDefaultLighting1OffOn = 1;
constexpr std::uint8_t kDefaultLighting1Speed = 1;
constexpr std::uint8_t kDefaultLighting1Brightness = 1;
constexpr std::size_t kBreathingMode = 3;
constexpr std::uint8_t kBreathingModeBrightness = 3;
constexpr std::size_t kDirectionalMode = 1;

// Modes whose colour slots are in use by default: slots 0..n-1 hold these colours.
struct ModeColors {
    std::size_t mode;
    std::size_t count;
    std::array<std::uint32_t, kColorSlotCount> rrggbb;
};

// Mode index, number of slots used, then the colours for those slots. The rest of each array is
// zero but never copied, because only count slots are read.
constexpr ModeColors kModeColorDefaults[] = {
    {2, 7, {0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFFFFFF}},
    {3, 1, {0xFF00FF}},
    {6, 8, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFA00FA, 0xFFFFFF, 0xFA46FF}},
    {7, 2, {0x00FF00, 0xFA006A}},
};

constexpr std::uint8_t kDefaultDpiEnableMask = 0x3F;
constexpr std::uint8_t kDefaultDpiLevel = 1;
constexpr std::uint8_t kDefaultLiftDetectionValue = 2;
constexpr std::array<std::uint32_t, kDpiLevelCount> kDefaultDpiIndication = {
    0xFF0000, 0x0000FF, 0x00FF00, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF, 0xFFFFFF,
};

struct SensorDpiDefault {
    std::uint16_t sensor;
    std::array<std::uint16_t, kDpiLevelCount> levels;
};

// Rows by sensor code, each giving one value per DPI level; the configuration's default Sensor
// value 0x3325 matches the third row.
constexpr SensorDpiDefault kSensorDpiDefaults[] = {
    {0x3104, {0x04, 0x0F, 0x17, 0x1F, 0x27, 0x29, 0x3A, 0x32}},
    {0x3212, {0x06, 0x0A, 0x0E, 0x16, 0x21, 0x0C, 0x0C, 0x0C}},
    {0x3325, {0x06, 0x0E, 0x16, 0x1E, 0x33, 0x3A, 0x3A, 0x32}},
    {0x3327, {0x02, 0x06, 0x0E, 0x1E, 0x30, 0x3A, 0x3A, 0x3A}},
    {0x3335, {0x0B, 0x17, 0x1F, 0x3F, 0x63, 0x9F, 0x3B, 0x3B}},
    {0x3360, {0x03, 0x07, 0x0F, 0x1F, 0x31, 0x3B, 0x3B, 0x3B}},
    {0x3370, {0x07, 0x0F, 0x1F, 0x3F, 0x63, 0x77, 0x77, 0x77}},
    {0x3389, {0x03, 0x07, 0x0F, 0x1F, 0x31, 0x3B, 0x3B, 0x3B}},
    {0x3395, {0x07, 0x0F, 0x1F, 0x3F, 0x63, 0x63, 0x63, 0x63}},
    {0x3399, {0x07, 0x0F, 0x1F, 0x3F, 0x63, 0x63, 0x63, 0x63}},
};

// Has static storage, so the pointer handed to AssignMacro stays valid for the life of the
// program.
const MacroKey kEmptyMacro;

std::u16string DefaultProfileName(unsigned nameNumber, const UiTextTable& texts)
{
    // The first kProfileSlotCount numbers take the localised names starting at kFirstProfileName.
    // Later ones are numbered from 1, so nameNumber 7 gives Profile8.
    if (nameNumber < static_cast<unsigned>(kProfileSlotCount))
        return texts.Text(TextId::kFirstProfileName + static_cast<int>(nameNumber));
    return u"Profile" + DecimalText(static_cast<unsigned>(nameNumber + 1u));
}

void ResetLighting(ProfileSettings& profile, const UiTextTable& texts)
{
    const std::u16string& modeName = texts.Text(TextId::kFirstLightingMode);
    profile.Lighting1OffOn = kDefaultLighting1OffOn;
    profile.Lighting1Name = modeName;
    profile.Lighting1ModeValue = kDefaultLightingModeValue;
    profile.Lighting1Speed.fill(kDefaultLighting1Speed);
    profile.Lighting1Brightness.fill(kDefaultLighting1Brightness);
    // Set after the fill, so mode 3 alone differs from the other modes' brightness of 1.
    profile.Lighting1Brightness[kBreathingMode] = kBreathingModeBrightness;
    // Both colour tables are cleared first, so modes missing from kModeColorDefaults end with no
    // slot selected and every colour zero.
    profile.Lighting1ColorSelected = {};
    profile.Lighting1FixedColor = {};
    for (const ModeColors& mode : kModeColorDefaults) {
        for (std::size_t slot = 0; slot < mode.count; ++slot) {
            profile.Lighting1ColorSelected[mode.mode][slot] = 1;
            profile.Lighting1FixedColor[mode.mode][slot] = FromRgbHex(mode.rrggbb[slot]);
        }
    }
    profile.Lighting1Direction = {};
    // Only mode 1 has a direction set.
    profile.Lighting1Direction[kDirectionalMode] = 1;

    // The second lighting starts off, with the same mode name and value as the first.
    profile.Lighting2OffOn = 0;
    profile.Lighting2Name = modeName;
    profile.Lighting2ModeValue = kDefaultLightingModeValue;
    profile.Lighting2Speed = 0;
    profile.Lighting2Brightness = 0;
    profile.Lighting2FixedColor = 0;
}

} // namespace

void ResetProfileToDefaults(ProfileSettings& profile, unsigned nameNumber, const UiTextTable& texts,
                            std::uint16_t sensorCode)
{
    for (std::size_t i = 0; i < kGeneralEntryCount; ++i)
        profile.general[i] = {std::u16string(kGeneralDefaults[i].key), std::u16string(kGeneralDefaults[i].value)};
    // The general entries carry an empty ProfileName; the name is set afterwards from nameNumber.
    SetProfileName(profile, DefaultProfileName(nameNumber, texts));

    for (std::size_t i = 0; i < kButtonCount; ++i) {
        ButtonAssignment& button = profile.buttons[i];
        button.Name = texts.Text(kButtonDefaults[i].nameText);
        button.Value = kButtonDefaults[i].value;
        // Each button starts with macro index 0 and the shared empty macro.
        button.MacroKeyIndex = 0;
        AssignMacro(button, &kEmptyMacro);
    }

    profile.PollingRateName = kDefaultPollingRateName;
    profile.PollingRateValue = kDefaultPollingRateValue;
    ResetLighting(profile, texts);
    ApplySensorDpiDefaults(profile, sensorCode);
}

void ApplySensorDpiDefaults(ProfileSettings& profile, std::uint16_t sensorCode)
{
    profile.DPIOffOnFlagValue = kDefaultDpiEnableMask;
    // A sensor code missing from the table leaves XYSetting as it was; only the other DPI fields
    // are reset.
    for (const SensorDpiDefault& entry : kSensorDpiDefaults)
        if (entry.sensor == sensorCode)
            profile.XYSetting = entry.levels;
    profile.CurrentDPILevelValue = kDefaultDpiLevel;
    for (std::size_t level = 0; level < kDpiLevelCount; ++level)
        profile.DPILevelIndication[level] = FromRgbHex(kDefaultDpiIndication[level]);
    profile.AngleSnapValue = 0;
    profile.LiftDetectionValue = kDefaultLiftDetectionValue;
}

} // namespace tarvik
