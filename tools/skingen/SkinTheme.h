#pragma once

#include <QRgb>

// The colours of the dark theme. Every picture takes its colours from here so the set stays one
// family; the controls draw their texts over these in grey 0xB4B4B4, white and yellow.
namespace tarvik::skingen::theme {

constexpr QRgb kTransparent = 0x00000000;

// Background layers, darkest first.
constexpr QRgb kVoid = 0xFF090B0F;        // window ground
constexpr QRgb kWell = 0xFF0F1218;        // recessed areas, columns
constexpr QRgb kPanel = 0xFF161A22;       // panels and dialog bodies
constexpr QRgb kRaised = 0xFF1D222C;      // resting controls
constexpr QRgb kRaisedLight = 0xFF252B37; // top of a resting control's gradient
constexpr QRgb kHover = 0xFF26303F;       // controls under the pointer
constexpr QRgb kHoverLight = 0xFF2E3A4C;

// Lines.
constexpr QRgb kEdgeDark = 0xFF05070A;
constexpr QRgb kEdge = 0xFF2B313D;
constexpr QRgb kEdgeLight = 0xFF3C4453;
constexpr QRgb kGlyph = 0xFF8A93A3;       // inactive icons and glyphs
constexpr QRgb kGlyphLight = 0xFFC9D0DB;

// The accent of lists and menus (RGB 53, 160, 222) with its shades.
constexpr QRgb kAccent = 0xFF35A0DE;
constexpr QRgb kAccentBright = 0xFF7CD0FF;
constexpr QRgb kAccentDeep = 0xFF1C5E86;
constexpr QRgb kAccentShade = 0xFF12364D;
constexpr QRgb kAccentNight = 0xFF0C2232;

// Signal colours.
constexpr QRgb kDanger = 0xFFE5484D;
constexpr QRgb kDangerDeep = 0xFF7A1E24;
constexpr QRgb kWarning = 0xFFF5A524;
constexpr QRgb kGood = 0xFF3DD68C;
constexpr QRgb kBolt = 0xFFFFE14D;

// The text colours the controls use, for contrast checks and the preview.
constexpr QRgb kTextGrey = 0xFFB4B4B4;
constexpr QRgb kTextWhite = 0xFFFFFFFF;
constexpr QRgb kTextYellow = 0xFFFFFF00;

} // namespace tarvik::skingen::theme
