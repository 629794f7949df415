/*
 * Maps each of the 256 key codes to its display text through a table built at compile time.
 * BuildKeyNames sets every entry to "Undefined", then writes the single entries of kNamedKeys,
 * then the consecutive runs of kNamedRuns, so KeyName is one array index with no search.
 */
#include "KeyName.h"

#include <array>

namespace tarvik {
namespace {

// One code with its own name; entries need not be in order, and a code listed twice keeps the
// later name.
struct NamedKey {
    std::uint8_t code;
    std::u16string_view name;
};

constexpr NamedKey kNamedKeys[] = {
    {0x01, u"LBUTTON"},    {0x02, u"RBUTTON"},     {0x03, u"CANCEL"},      {0x04, u"MBUTTON"},
    {0x05, u"XBUTTON1"},   {0x06, u"XBUTTON2"},    {0x08, u"Backspace"},   {0x09, u"Tab"},
    {0x0C, u"Clear"},      {0x0D, u"Enter"},       {0x10, u"Shift"},       {0x11, u"Ctrl"},
    {0x12, u"Alt"},        {0x13, u"Pause"},       {0x14, u"CapsLock"},    {0x15, u"Kana"},
    {0x17, u"junja"},      {0x18, u"Final"},       {0x19, u"Hanja"},       {0x1B, u"Esc"},
    {0x1C, u"Convert"},    {0x1D, u"Nonconvert"},  {0x1E, u"Accept"},      {0x1F, u"ModeChange"},
    {0x20, u"Space"},      {0x21, u"Page Up"},     {0x22, u"Page Down"},   {0x23, u"End"},
    {0x24, u"Home"},       {0x25, u"Left Arrow"},  {0x26, u"Up Arrow"},    {0x27, u"Right Arrow"},
    {0x28, u"Down Arrow"}, {0x29, u"Select"},      {0x2A, u"Print"},       {0x2B, u"Execute"},
    {0x2C, u"Print Screen"}, {0x2D, u"Ins"},       {0x2E, u"Del"},         {0x2F, u"Help"},
    {0x5B, u"Win_L"},      {0x5C, u"Win_R"},       {0x5D, u"App"},         {0x5F, u"Sleep"},
    {0x6A, u"Multiply"},   {0x6B, u"Add"},         {0x6C, u"Separator"},   {0x6D, u"Subtract"},
    {0x6E, u"Decimal"},    {0x6F, u"Divide"},      {0x90, u"Num Lock"},    {0x91, u"Scroll Lock"},
    {0xA0, u"Shift_L"},    {0xA1, u"Shift_R"},     {0xA2, u"Ctrl_L"},      {0xA3, u"Ctrl_R"},
    {0xA4, u"Alt_L"},      {0xA5, u"Alt_R"},       {0xBA, u";"},           {0xBB, u"="},
    {0xBC, u","},          {0xBD, u"-"},           {0xBE, u"."},           {0xBF, u"/"},
    {0xC0, u"~"},          {0xDB, u"["},           {0xDC, u"\\"},          {0xDD, u"]"},
    {0xDE, u"'"},          {0xE0, u"L Key"},       {0xE1, u"R Key"},       {0xE2, u"M Key"},
    {0xE3, u"K4"},         {0xE4, u"K5"},          {0xE5, u"Mouse X"},     {0xE6, u"Mouse Y"},
    {0xE7, u"Mouse Wheel"},
};

// Runs of consecutive codes whose names follow one another.
struct NamedRun {
    std::uint8_t firstCode;
    // Only the first count entries are read; count must not exceed 24, the array's size, and
    // firstCode + count must not exceed 256.
    std::array<std::u16string_view, 24> names;
    std::size_t count;
};

// Example: code 0x43 falls in the run starting at 0x41 at offset 2, so it gets "C"; since names
// holds only 24 entries, the letters go on in a second run from 0x59.
constexpr NamedRun kNamedRuns[] = {
    {0x30, {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}, 10},
    {0x41, {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M",
            u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X"}, 24},
    {0x59, {u"Y", u"Z"}, 2},
    {0x60, {u"Num0", u"Num1", u"Num2", u"Num3", u"Num4", u"Num5", u"Num6", u"Num7", u"Num8",
            u"Num9"}, 10},
    {0x70, {u"F1", u"F2", u"F3", u"F4", u"F5", u"F6", u"F7", u"F8", u"F9", u"F10", u"F11",
            u"F12", u"F13", u"F14", u"F15", u"F16", u"F17", u"F18", u"F19", u"F20", u"F21",
            u"F22", u"F23", u"F24"}, 24},
};

constexpr std::array<std::u16string_view, 256> BuildKeyNames()
{
    std::array<std::u16string_view, 256> names{};
    // Filled first so that every code without an entry, such as 0x07, reads "Undefined"; the
    // writes below only overwrite.
    names.fill(u"Undefined");
    for (const NamedKey& key : kNamedKeys)
        names[key.code] = key.name;
    // Runs are written after the single keys, so where a run and a single key share a code, the
    // run's name wins.
    for (const NamedRun& run : kNamedRuns)
        for (std::size_t i = 0; i < run.count; ++i)
            names[run.firstCode + i] = run.names[i];
    return names;
}

constexpr std::array<std::u16string_view, 256> kKeyNames = BuildKeyNames();

} // namespace

std::u16string_view KeyName(std::uint8_t keyCode)
{
    // A uint8_t is always 0..255, so the index never leaves the 256-entry table.
    return kKeyNames[keyCode];
}

} // namespace tarvik
