/*
 * Turns Qt key events into virtual-key codes. The keypad is checked first, by Qt's KeypadModifier,
 * so that its digits and operators get their numpad codes. Letters, digits and function keys are
 * then mapped by offsets within contiguous ranges, and every other key goes through a table
 * search. A shifted punctuation character and its unshifted partner share one code (Key_Colon and
 * Key_Semicolon both give Oem1), so on layouts where the two sit on one key, that key gives the
 * same code with or without Shift.
 */
#include "platform/qt/QtKeyMap.h"

#include "platform/VirtualKeys.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace tarvik {

namespace {

using VK = std::pair<int, int>; // Qt key, virtual key

// Key_Backtab (Shift+Tab) maps to Tab, Enter and Return both map to Return, and Meta always maps
// to LWin.
constexpr std::array kKeyTable{
    VK{Qt::Key_Backspace, VirtualKey::Back},   VK{Qt::Key_Tab, VirtualKey::Tab},
    VK{Qt::Key_Backtab, VirtualKey::Tab},      VK{Qt::Key_Return, VirtualKey::Return},
    VK{Qt::Key_Enter, VirtualKey::Return},     VK{Qt::Key_Shift, VirtualKey::Shift},
    VK{Qt::Key_Control, VirtualKey::Control},  VK{Qt::Key_Alt, VirtualKey::Menu},
    VK{Qt::Key_Pause, VirtualKey::Pause},      VK{Qt::Key_CapsLock, VirtualKey::Capital},
    VK{Qt::Key_Escape, VirtualKey::Escape},    VK{Qt::Key_Space, VirtualKey::Space},
    VK{Qt::Key_PageUp, VirtualKey::Prior},     VK{Qt::Key_PageDown, VirtualKey::Next},
    VK{Qt::Key_End, VirtualKey::End},          VK{Qt::Key_Home, VirtualKey::Home},
    VK{Qt::Key_Left, VirtualKey::Left},        VK{Qt::Key_Up, VirtualKey::Up},
    VK{Qt::Key_Right, VirtualKey::Right},      VK{Qt::Key_Down, VirtualKey::Down},
    VK{Qt::Key_Print, VirtualKey::Snapshot},   VK{Qt::Key_Insert, VirtualKey::Insert},
    VK{Qt::Key_Delete, VirtualKey::Delete},    VK{Qt::Key_Meta, VirtualKey::LWin},
    VK{Qt::Key_Menu, VirtualKey::Apps},        VK{Qt::Key_NumLock, VirtualKey::NumLock},
    VK{Qt::Key_ScrollLock, VirtualKey::Scroll}, VK{Qt::Key_Semicolon, VirtualKey::Oem1},
    VK{Qt::Key_Colon, VirtualKey::Oem1},       VK{Qt::Key_Equal, VirtualKey::OemPlus},
    VK{Qt::Key_Plus, VirtualKey::OemPlus},     VK{Qt::Key_Comma, VirtualKey::OemComma},
    VK{Qt::Key_Less, VirtualKey::OemComma},    VK{Qt::Key_Minus, VirtualKey::OemMinus},
    VK{Qt::Key_Underscore, VirtualKey::OemMinus}, VK{Qt::Key_Period, VirtualKey::OemPeriod},
    VK{Qt::Key_Greater, VirtualKey::OemPeriod}, VK{Qt::Key_Slash, VirtualKey::Oem2},
    VK{Qt::Key_Question, VirtualKey::Oem2},    VK{Qt::Key_QuoteLeft, VirtualKey::Oem3},
    VK{Qt::Key_AsciiTilde, VirtualKey::Oem3},  VK{Qt::Key_BracketLeft, VirtualKey::Oem4},
    VK{Qt::Key_BraceLeft, VirtualKey::Oem4},   VK{Qt::Key_Backslash, VirtualKey::Oem5},
    VK{Qt::Key_Bar, VirtualKey::Oem5},         VK{Qt::Key_BracketRight, VirtualKey::Oem6},
    VK{Qt::Key_BraceRight, VirtualKey::Oem6},  VK{Qt::Key_Apostrophe, VirtualKey::Oem7},
    VK{Qt::Key_QuoteDbl, VirtualKey::Oem7},
};

// This table is read only for keypad events, so Key_Plus from the keypad gives Add, while from the
// main keys it gives OemPlus through kKeyTable.
constexpr std::array kKeypadTable{
    VK{Qt::Key_Asterisk, VirtualKey::Multiply},
    VK{Qt::Key_Plus, VirtualKey::Add},         VK{Qt::Key_Minus, VirtualKey::Subtract},
    VK{Qt::Key_Period, VirtualKey::Decimal},   VK{Qt::Key_Slash, VirtualKey::Divide},
};

// A linear search where the first match wins; 0 means no entry, and VirtualKeyOf passes that on as
// "no virtual key".
int Lookup(auto const& table, int key)
{
    const auto it = std::find_if(table.begin(), table.end(), [key](const VK& e) { return e.first == key; });
    return it == table.end() ? 0 : it->second;
}

} // namespace

int VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        // For keypad 7, Key_7 - Key_0 = 7 gives Numpad0 + 7; this relies on the numpad codes being
        // consecutive, as Qt's digit codes are.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return VirtualKey::Numpad0 + (key - Qt::Key_0);
        // A keypad key in neither keypad rule, such as a keypad arrow, falls through to the
        // general mapping below.
        if (const int vk = Lookup(kKeypadTable, key))
            return vk;
    }
    // Qt reports letters by their uppercase key code whatever the Shift state, so 'c' gives Key_C,
    // which is LetterA + 2.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return VirtualKey::LetterA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return VirtualKey::Digit0 + (key - Qt::Key_0);
    // F1 to F24 map by offset, e.g. Key_F5 gives F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VirtualKey::F1 + (key - Qt::Key_F1);
    return Lookup(kKeyTable, key);
}

} // namespace tarvik
