/*
 * Turns a four-byte macro step into the text the action list shows. A delay reads bytes 1..3 as a
 * 24-bit millisecond count. The three motion codes in byte 0 take a signed amount from byte 3 and
 * pick a direction word by its sign. Any other code is named by KeyName.
 */
#include "ui/controls/MacroActionText.h"

#include "KeyName.h"

#include <array>
#include <string_view>

namespace tarvik {
namespace {

// Bit 7 of byte 1 marks a key release.
constexpr std::uint8_t kReleaseFlag = 0x80;

struct MotionWords {
    std::uint8_t code;
    std::string_view positive; // amount >= 0
    std::string_view negative; // amount < 0, shown negated
};
constexpr std::array<MotionWords, 3> kMotionWords{{
    {0xE5, "Move Right ", "Move Left "},
    {0xE6, "Move Down ", "Move Up "},
    {0xE7, "Wheel Down ", "Wheel Up "},
}};

// Widens each byte to one char16_t, so it is only meant for ASCII text.
std::u16string Ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace

bool IsDelayAction(const MacroAction& action) { return !IsCommandAction(action); }

bool IsReleaseAction(const MacroAction& action) { return (action.bytes[1] & kReleaseFlag) != 0; }

std::u16string MacroActionText(const MacroAction& action)
{
    const auto& b = action.bytes;
    if (IsDelayAction(action)) {
        // Example: bytes 1..3 of 0x00, 0x01, 0xF4 give 500, shown as "500ms".
        const std::uint32_t milliseconds = std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
        return Ascii(std::to_string(milliseconds) + "ms");
    }
    for (const MotionWords& words : kMotionWords) {
        if (words.code != b[0])
            continue;
        // Byte 3 is read as signed, so 0xFB is -5 and code 0xE5 shows "Move Left 5"; negating -128
        // is done in int and gives 128.
        const int amount = std::int8_t(b[3]);
        return Ascii(std::string(amount >= 0 ? words.positive : words.negative) +
                     std::to_string(amount >= 0 ? amount : -amount));
    }
    return std::u16string(KeyName(b[0]));
}

} // namespace tarvik
