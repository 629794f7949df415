#pragma once

#include "platform/Color.h"

namespace tarvik {

// Text colours shared by every text-bearing control, indexed by the control's look.
inline constexpr ColorRef kNormalTextColour = 0xB4B4B4;  // grey 180
inline constexpr ColorRef kHoverTextColour = 0xFFFFFF;   // white
inline constexpr ColorRef kPressedTextColour = 0x00FFFF; // yellow: red 255, green 255, blue 0

// A colour swatch before anyone sets its colour.
inline constexpr ColorRef kDefaultSwatchColour = 0x00FF00;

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

} // namespace tarvik
