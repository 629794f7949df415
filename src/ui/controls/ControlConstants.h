#pragma once

#include "core/ColorRef.h"
#include "platform/Geometry.h"

#include <array>

namespace tarvik {

// Text colours shared by every text-bearing control, indexed by the control's look.
inline constexpr ColorRef kNormalTextColor = 0xB4B4B4;  // grey 180
inline constexpr ColorRef kHoverTextColor = 0xFFFFFF;   // white
inline constexpr ColorRef kPressedTextColor = 0x00FFFF; // yellow: red 255, green 255, blue 0

// A colour swatch before anyone sets its colour.
inline constexpr ColorRef kDefaultSwatchColor = 0x00FF00;

// The mouse state of a button-like control; most looks are indexed the same way.
namespace ButtonState {
inline constexpr int Normal = 0;
inline constexpr int Hover = 1;
inline constexpr int Pressed = 2;
} // namespace ButtonState

// Ids that change a control's behaviour.
namespace ControlId {
// The profile list button reports every pointer move over it (event 12).
inline constexpr unsigned ProfileListButton = 3502;
// The one link of the program.
inline constexpr unsigned LinkButton = 3503;
// DPI level-count selectors: level k (0..7) is id FirstDpiLevel + k.
inline constexpr unsigned FirstDpiLevel = 3290;
inline constexpr unsigned LastDpiLevel = 3297;
// Profile tabs: slot k (0..4) is id FirstProfileTab + k.
inline constexpr unsigned FirstProfileTab = 2049;
inline constexpr unsigned LastProfileTab = 2053;
// Controls that exist once and carry their id themselves.
inline constexpr unsigned TreeList = 2015;
inline constexpr unsigned ActionList = 2020;
inline constexpr unsigned BatteryGauge = 3406;
inline constexpr unsigned SleepTimeFan = 3500;
} // namespace ControlId

// A strip holds the normal, hover and pressed cells side by side.
inline constexpr int kStripCellCount = 3;

// The DPI selector's label shows its value times this step.
inline constexpr int kDpiLabelStep = 50;
// Height of the DPI selector's label band at its top, design pixels.
inline constexpr int kDpiLabelDesignHeight = 11;

// The swatch of a selectable colour frame leaves this border of the frame image, design pixels.
inline constexpr int kColorFrameDesignInset = 3;

// A drop-down opener stops reporting the pointer entering once its hover count is above this:
// five reports per stay.
inline constexpr int kComboHoverRepeats = 3;

// What a drop-down opener shows while its feature is switched off.
inline constexpr char16_t kComboDisabledText[] = u"Disable";


// --- Lists (the macro tree and a macro's actions)
inline constexpr int kListRowDesignHeight = 20;
inline constexpr ColorRef kListBackgroundColor = Rgb(75, 75, 75);
inline constexpr ColorRef kListTextColor = 0xFFFFFF;
inline constexpr ColorRef kListSelectionColor = Rgb(53, 160, 222);
// Each tree stage is indented by the folder picture's width plus this, design pixels; the same gap
// separates a row's picture from its text.
inline constexpr int kListDesignGap = 3;

// --- Vertical scroll bar
// Three-cell arrow strips compiled into the program.
inline constexpr int kScrollUpArrowResource = 188;
inline constexpr int kScrollDownArrowResource = 187;
inline constexpr ColorRef kScrollBarColor = 0x101010;
inline constexpr ColorRef kScrollThumbHoverEdgeColor = Rgb(53, 160, 222);
inline constexpr ColorRef kScrollThumbEdgeColor = 0x1F1F1F;
inline constexpr ColorRef kScrollThumbHoverInsideColor = 0x1F1F1F;
inline constexpr ColorRef kScrollThumbInsideColor = 0x323232;
// The part a press hit, reported in wParam of event 1.
namespace ScrollPart {
inline constexpr int Thumb = 0;
inline constexpr int UpArrow = 6;
inline constexpr int DownArrow = 7;
inline constexpr int TrackAbove = 8;
inline constexpr int TrackBelow = 9;
} // namespace ScrollPart

// --- Battery gauge
// What the gauge shows; the status display passes the mouse's charge state.
namespace BatteryMode {
inline constexpr int Level = 0;    // on battery: the level over the empty picture
inline constexpr int Charging = 1; // the charge level climbing, with the charge mark
inline constexpr int Full = 2;     // charged: the full picture with the charge mark
} // namespace BatteryMode
// The fill is a band of the picture, design pixels from its top.
inline constexpr int kBatteryFillDesignOffset = 7;
inline constexpr int kBatteryFillDesignHeight = 50;
inline constexpr int kBatteryFullLevel = 100;
inline constexpr int kInitialChargeLevel = 25;

// --- Sleep-time fan
// Minutes the fan offers, one wedge and one picture each, and the value before anyone sets it.
inline constexpr int kFanFirstMinutes = 3;
inline constexpr int kFanLastMinutes = 10;
inline constexpr int kInitialSleepMinutes = 6;
// Wedge k (0..7) is the triangle rim[k], rim[k + 1], centre; design pixels from the control's
// top-left corner.
inline constexpr Point kFanCentre{70, 71};
inline constexpr std::array<Point, kFanLastMinutes - kFanFirstMinutes + 2> kFanRim{
    {{3, 71}, {7, 51}, {17, 32}, {40, 13}, {70, 5}, {100, 14}, {121, 31}, {131, 51}, {134, 71}}};

} // namespace tarvik
