#include "platform/linux/X11Keycodes.h"

#include "platform/VirtualKeys.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tarvik {

namespace {

// X keycodes are the kernel's evdev key codes shifted by this.
constexpr int kEvdevOffset = 8;

using EvdevKey = std::pair<int, int>; // evdev code, virtual key

constexpr std::array kEvdevKeys{
    EvdevKey{1, VirtualKey::Escape},   EvdevKey{11, VirtualKey::Digit0},   EvdevKey{12, VirtualKey::OemMinus},
    EvdevKey{13, VirtualKey::OemPlus}, EvdevKey{14, VirtualKey::Back},     EvdevKey{15, VirtualKey::Tab},
    EvdevKey{26, VirtualKey::Oem4},    EvdevKey{27, VirtualKey::Oem6},     EvdevKey{28, VirtualKey::Return},
    EvdevKey{29, VirtualKey::LControl}, EvdevKey{39, VirtualKey::Oem1},    EvdevKey{40, VirtualKey::Oem7},
    EvdevKey{41, VirtualKey::Oem3},    EvdevKey{42, VirtualKey::LShift},   EvdevKey{43, VirtualKey::Oem5},
    EvdevKey{51, VirtualKey::OemComma}, EvdevKey{52, VirtualKey::OemPeriod}, EvdevKey{53, VirtualKey::Oem2},
    EvdevKey{54, VirtualKey::RShift},  EvdevKey{55, VirtualKey::Multiply}, EvdevKey{56, VirtualKey::LMenu},
    EvdevKey{57, VirtualKey::Space},   EvdevKey{58, VirtualKey::Capital},  EvdevKey{69, VirtualKey::NumLock},
    EvdevKey{70, VirtualKey::Scroll},  EvdevKey{71, VirtualKey::Numpad0 + 7}, EvdevKey{72, VirtualKey::Numpad0 + 8},
    EvdevKey{73, VirtualKey::Numpad0 + 9}, EvdevKey{74, VirtualKey::Subtract}, EvdevKey{75, VirtualKey::Numpad0 + 4},
    EvdevKey{76, VirtualKey::Numpad0 + 5}, EvdevKey{77, VirtualKey::Numpad0 + 6}, EvdevKey{78, VirtualKey::Add},
    EvdevKey{79, VirtualKey::Numpad0 + 1}, EvdevKey{80, VirtualKey::Numpad0 + 2}, EvdevKey{81, VirtualKey::Numpad0 + 3},
    EvdevKey{82, VirtualKey::Numpad0}, EvdevKey{83, VirtualKey::Decimal},  EvdevKey{86, VirtualKey::IsoExtra},
    EvdevKey{87, VirtualKey::F1 + 10}, EvdevKey{88, VirtualKey::F1 + 11},  EvdevKey{96, VirtualKey::Return},
    EvdevKey{97, VirtualKey::RControl}, EvdevKey{98, VirtualKey::Divide},  EvdevKey{99, VirtualKey::Snapshot},
    EvdevKey{100, VirtualKey::RMenu},  EvdevKey{102, VirtualKey::Home},    EvdevKey{103, VirtualKey::Up},
    EvdevKey{104, VirtualKey::Prior},  EvdevKey{105, VirtualKey::Left},    EvdevKey{106, VirtualKey::Right},
    EvdevKey{107, VirtualKey::End},    EvdevKey{108, VirtualKey::Down},    EvdevKey{109, VirtualKey::Next},
    EvdevKey{110, VirtualKey::Insert}, EvdevKey{111, VirtualKey::Delete},  EvdevKey{113, VirtualKey::VolumeMute},
    EvdevKey{114, VirtualKey::VolumeDown}, EvdevKey{115, VirtualKey::VolumeUp}, EvdevKey{119, VirtualKey::Pause},
    EvdevKey{125, VirtualKey::LWin},   EvdevKey{126, VirtualKey::RWin},    EvdevKey{127, VirtualKey::Apps},
    EvdevKey{163, VirtualKey::MediaNextTrack}, EvdevKey{164, VirtualKey::MediaPlayPause},
    EvdevKey{165, VirtualKey::MediaPrevTrack}, EvdevKey{166, VirtualKey::MediaStop},
};

// Rows of letters and digits, in the order of their keys.
struct KeyRow {
    int firstEvdev;
    const char* keys;
};
constexpr std::array kKeyRows{KeyRow{2, "123456789"}, KeyRow{16, "QWERTYUIOP"}, KeyRow{30, "ASDFGHJKL"},
                              KeyRow{44, "ZXCVBNM"}};
constexpr int kFirstFunctionKeyEvdev = 59; // F1..F10 are 59..68
constexpr int kFunctionKeysInRow = 10;

constexpr std::array<std::uint8_t, 256> BuildTable()
{
    std::array<std::uint8_t, 256> table{};
    for (const KeyRow& row : kKeyRows) {
        for (int i = 0; row.keys[i] != '\0'; ++i)
            table[std::size_t(row.firstEvdev + i + kEvdevOffset)] = std::uint8_t(row.keys[i]);
    }
    for (int i = 0; i < kFunctionKeysInRow; ++i)
        table[std::size_t(kFirstFunctionKeyEvdev + i + kEvdevOffset)] = std::uint8_t(VirtualKey::F1 + i);
    for (const auto& [evdev, vk] : kEvdevKeys)
        table[std::size_t(evdev + kEvdevOffset)] = std::uint8_t(vk);
    return table;
}

constexpr std::array<std::uint8_t, 256> kVirtualKeyOfKeycode = BuildTable();

static_assert(kVirtualKeyOfKeycode[38] == 'A' && kVirtualKeyOfKeycode[9] == VirtualKey::Escape);

} // namespace

int VirtualKeyOfX11Keycode(int keycode)
{
    return keycode >= 0 && keycode < int(kVirtualKeyOfKeycode.size()) ? kVirtualKeyOfKeycode[std::size_t(keycode)] : 0;
}

} // namespace tarvik
