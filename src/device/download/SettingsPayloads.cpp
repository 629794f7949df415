/*
 * Turns a ProfileSettings into the payload bytes of each settings frame, with one builder per
 * frame kind that reads only the profile and, for DPI, the sensor's code table. Button payloads
 * are written in device order, DPI level indices are looked up in the code table, and each
 * lighting mode's data is laid out according to the kLightingModes table. An index that falls
 * outside its table yields a fixed fallback value rather than a read past the table's end.
 */
#include "device/download/SettingsPayloads.h"

#include <algorithm>
#include <bit>

namespace tarvik {

namespace {

// Which data follows a lighting frame's mode and speed/brightness bytes; kLightingModes picks one
// kind for each mode number.
enum class LightingData { None, Direction, SelectedColors, FirstColor, FixedSlots };

struct LightingModeLayout {
    LightingData data;
    std::size_t fixedSlots; // for FixedSlots: how many slot positions the frame has
};

// What each lighting mode sends after its mode and speed/brightness bytes.
constexpr std::array<LightingModeLayout, kLightingModeCount> kLightingModes{{
    {LightingData::None, 0},            // 0
    {LightingData::Direction, 0},       // 1
    {LightingData::SelectedColors, 0}, // 2
    {LightingData::FirstColor, 0},     // 3
    {LightingData::None, 0},            // 4
    {LightingData::None, 0},            // 5
    {LightingData::FixedSlots, 7},      // 6
    {LightingData::FixedSlots, 2},      // 7
    {LightingData::None, 0},            // 8
    {LightingData::None, 0},            // 9
}};

// The L value of a frame without data: the bytes after the length byte up to Data, so it matches
// end - 1 while end is still Data.
constexpr std::size_t kLightingHeaderBytes = LightingArea::Data - 1; // mode, speed/brightness

// Keeps the low eight bits only: 300 becomes 44 and -1 becomes 255.
std::uint8_t LowByte(std::int64_t value) { return std::uint8_t(value & 0xFF); }

void PutColor(LightingPayload& area, std::size_t at, ColorRef color)
{
    area[at] = RedOf(color);
    area[at + 1] = GreenOf(color);
    area[at + 2] = BlueOf(color);
}

} // namespace

// Indices 3 and 4 map to each other and every other index maps to itself, so applying the function
// twice gives back the input.
std::size_t ProfileButtonOfDeviceIndex(std::size_t deviceIndex)
{
    if (deviceIndex == 3)
        return 4;
    if (deviceIndex == 4)
        return 3;
    return deviceIndex;
}

ButtonPayload BuildButtonPayload(const ProfileSettings& profile)
{
    ButtonPayload payload{};
    // Device button d occupies bytes 3*d to 3*d+2 (type, param1, param2); for d = 3 those bytes
    // come from profile button 4.
    for (std::size_t d = 0; d < kButtonCount; ++d) {
        const KeyAssignment& value = profile.buttons[ProfileButtonOfDeviceIndex(d)].Value;
        payload[3 * d] = value.type;
        payload[3 * d + 1] = value.param1;
        payload[3 * d + 2] = value.param2;
    }
    return payload;
}

DpiPayload BuildDpiPayload(const ProfileSettings& profile, std::span<const std::uint16_t> deviceCodes)
{
    DpiPayload payload{};
    const int enabled = std::popcount(profile.DPIOffOnFlagValue);
    // Low nibble holds the number of enabled levels and high nibble the current level plus one;
    // three flag bits set with level 1 current gives 0x23.
    payload[0] = std::uint8_t((enabled & 0x0F) | ((profile.CurrentDPILevelValue + 1) << 4));
    payload[1] = profile.DPIOffOnFlagValue;
    for (std::size_t level = 0; level < kDpiLevelsSent; ++level) {
        const std::size_t index = profile.XYSetting[level];
        // A level whose table index is out of range sends code 0; codes go out low byte first, so
        // 0x0640 is sent as 40 06.
        const std::uint16_t code = index < deviceCodes.size() ? deviceCodes[index] : 0;
        payload[2 + 2 * level] = std::uint8_t(code);
        payload[3 + 2 * level] = std::uint8_t(code >> 8);
    }
    return payload;
}

DpiColorPayload BuildDpiColorPayload(const ProfileSettings& profile)
{
    DpiColorPayload payload{};
    for (std::size_t level = 0; level < kDpiLevelCount; ++level) {
        const ColorRef color = profile.DPILevelIndication[level];
        payload[3 * level] = RedOf(color);
        payload[3 * level + 1] = GreenOf(color);
        payload[3 * level + 2] = BlueOf(color);
    }
    return payload;
}

std::uint8_t BuildPollingPayload(const ProfileSettings& profile)
{
    const std::uint8_t index = profile.PollingRateValue[0];
    // A stored polling index past the interval table sends the table's last interval.
    return index < kPollingIntervalsMs.size() ? kPollingIntervalsMs[index] : kPollingIntervalsMs.back();
}

std::uint8_t BuildLiftPayload(const ProfileSettings& profile)
{
    // Only a stored height of 1 sends 1; any other value, 0 included, sends 2.
    return GeneralNumber(profile, GeneralField::LiftDetectionHeight) == 1 ? 1 : 2;
}

std::uint8_t BuildDebouncePayload(const ProfileSettings& profile)
{
    return LowByte(GeneralNumber(profile, GeneralField::KeyDebounce));
}

LightingPayload BuildLightingPayload(const ProfileSettings& profile)
{
    LightingPayload area{};
    const std::uint8_t mode = profile.Lighting1ModeValue[0];
    area[LightingArea::Length] = kLightingHeaderBytes;
    area[LightingArea::Mode] = mode;
    // A mode number no mode has (only a damaged file carries one) is sent without data.
    if (mode >= kLightingModeCount) {
        area[LightingArea::SpeedAndBrightness] = LightingArea::FirstSteps;
        return area;
    }
    const std::uint8_t speed = profile.Lighting1Speed[mode];
    const std::uint8_t brightness = profile.Lighting1Brightness[mode];
    // Speed and brightness are stored from zero and sent from one; brightness 2 with speed 0 gives
    // (3 << BrightnessShift) | 1.
    area[LightingArea::SpeedAndBrightness] = std::uint8_t(((brightness + 1) << LightingArea::BrightnessShift) |
                                                          ((speed + 1) & LightingArea::SpeedMask));

    const auto& selected = profile.Lighting1ColorSelected[mode];
    const auto& colors = profile.Lighting1FixedColor[mode];
    const LightingModeLayout layout = kLightingModes[mode];
    std::size_t end = LightingArea::Data; // next free byte
    switch (layout.data) {
    case LightingData::None:
        break;
    case LightingData::Direction:
        area[end++] = profile.Lighting1Direction[mode];
        break;
    case LightingData::SelectedColors: {
        // The count byte is reserved first and filled in after the loop; only selected slots with
        // a non-zero colour are packed. Two such slots give count 2 followed by six colour bytes,
        // so end becomes Data + 7.
        const std::size_t countAt = end++;
        std::uint8_t count = 0;
        for (std::size_t slot = 0; slot < kLightingSlotsSent; ++slot) {
            if (selected[slot] && colors[slot] != 0) {
                PutColor(area, end, colors[slot]);
                end += LightingArea::ColorSize;
                ++count;
            }
        }
        area[countAt] = count;
        break;
    }
    case LightingData::FirstColor:
        PutColor(area, end, colors[0]);
        end += LightingArea::ColorSize;
        break;
    case LightingData::FixedSlots:
        // Every slot position uses three bytes whether or not it is selected, and unselected ones
        // stay zero; mode 6 therefore always carries 21 colour bytes.
        for (std::size_t slot = 0; slot < layout.fixedSlots; ++slot) {
            if (selected[slot])
                PutColor(area, end, colors[slot]);
            end += LightingArea::ColorSize;
        }
        break;
    }
    // end is one past the last byte written, so end - 1 counts the bytes after byte 0.
    area[LightingArea::Length] = std::uint8_t(end - 1);
    return area;
}

PowerPayload BuildPowerPayload(const ProfileSettings& profile)
{
    return {LowByte(GeneralNumber(profile, GeneralField::PowerDownTime)),
            LowByte(GeneralNumber(profile, GeneralField::MoveLightingOnOffMode))};
}

std::uint8_t BuildWakePayload(const ProfileSettings& profile)
{
    return LowByte(GeneralNumber(profile, GeneralField::MotionWakeup));
}

} // namespace tarvik
