#pragma once

#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <span>

namespace tarvik {

// The kind of control a table row creates; it also says what the row's pictures mean.
enum class ControlKind {
    StaticImage, // picture
    StaticText,
    Battery,     // full, empty, charging, charge mark
    SleepFan,    // the eight "power_manage_<minutes>min" pictures, by name
    Check,       // normal, hover, checked
    Header,      // normal and hover, checked
    ImageButton, // normal, hover
    Combo,       // normal, hover
    Tab,         // normal, hover, selected, selected hover
    Link,
    Swatch,
    DpiSlider,   // background, fill
    DpiBar,      // background, fill
    DpiLabel,    // normal, hover, selected
    Slider,      // thumb
    ColorSlot,  // normal, selected
    Radio,       // normal, hover, checked
};

namespace RowFlag {
inline constexpr unsigned Disabled = 1;
inline constexpr unsigned Checked = 2;
inline constexpr unsigned Locked = 4;
// Keeps its absolute rectangle even inside a section body.
inline constexpr unsigned Fixed = 8;
} // namespace RowFlag

inline constexpr int kEveryCopy = 99;
using RowOffsets = std::array<int, 8>;

// One row of a control table: a control, or `count` copies whose id, rectangle and UI text step
// by idStep, (dx, dy) and textStep, or whose tops follow `rows`. A '#' in a picture name stands for
// the copy's number, 1 up. Only the first `enabledCount` copies are enabled.
struct ControlRow {
    ControlKind kind;
    unsigned id;
    Rect rect;
    std::array<const char*, 4> images{};
    int uiText = -1;
    const char16_t* text = u"";
    unsigned format = TextFormat::Left;
    int fontHeight = 0;
    unsigned flags = 0;
    std::uint32_t notify = 0;
    int ticks = 0;
    int position = 0;
    int count = 1;
    int idStep = 0;
    int dx = 0;
    int dy = 0;
    int textStep = 0;
    const RowOffsets* rows = nullptr;
    int enabledCount = kEveryCopy;
};

// The rows of list `list` (0..6); rectangles of section bodies are relative to the section origin,
// except the DPI body and rows marked Fixed.
std::span<const ControlRow> ControlRowsOf(int list);

// One copy of a row, as created.
struct RowCopy {
    unsigned id;
    Rect rect;
    int uiText;
    bool enabled;
};
RowCopy CopyOf(const ControlRow& row, int k);

} // namespace tarvik
