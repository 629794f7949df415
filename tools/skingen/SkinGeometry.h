#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>

// Sizes and positions the pictures must match, in design pixels (scale 1.0). Sizes fixed by the
// program's layouts come first; where a layout only gives the rectangle a picture is drawn into,
// the picture has that rectangle's size, so it is drawn 1:1 at scale 1.0.
namespace tarvik::skingen::geometry {

// Frame pictures and compiled-in bitmaps.
constexpr QSize kMainFrame{1127, 740};
constexpr QSize kPaletteFrame{500, 291};
constexpr QSize kQuickLaunchFrame{305, 245};
constexpr QSize kDialogFrame{429, 140};
constexpr QSize kWarningFrame{319, 102};
constexpr QSize kMacroFrame{528, 365};
constexpr QSize kPanelPicture{230, 82};
constexpr int kProgressBarTop = 66;
constexpr int kProgressBarHeight = 12;

// Buttons and boxes: the control rectangles of the main window and the dialogs.
constexpr QSize kAddButton{46, 20};
constexpr QSize kWideButton{230, 25};    // button1
constexpr QSize kSmallButton{69, 20};    // button2
constexpr QSize kLaunchButton{215, 45};  // button4
constexpr QSize kFunctionCombo{162, 21}; // combo2
constexpr QSize kModeCombo{189, 25};     // combo3
constexpr QSize kTitleButton{15, 15};    // exit, min
constexpr QSize kSectionHeader{262, 25};
constexpr QSize kPanelHeader{230, 25};
constexpr QSize kMenuRow{190, 22};
constexpr QSize kProfileTab{162, 21};

// Check, radio and value looks.
constexpr QSize kCheck{15, 15};
constexpr QSize kDpiCheck{11, 11};
constexpr QSize kRadio{15, 15};
constexpr QSize kDirection{29, 18};
constexpr QSize kColorSlot{21, 20};
constexpr int kColorSlotRing = 3;       // the swatch covers the slot shrunk by this on every side
constexpr QSize kDpiValue{26, 11};
constexpr QSize kPollingButton{72, 72};
constexpr QSize kSliderBar{145, 3};
constexpr QSize kSliderThumb{13, 13};    // left extent 6 + right extent 7, slider height 13

// Battery gauge: the fill is clipped from the bottom of a 50-row band that starts at row 7.
constexpr QSize kBattery{30, 61};
constexpr int kBatteryFillOffset = 7;
constexpr int kBatteryFillHeight = 50;
constexpr QSize kLegendDot{8, 8};

// Sleep-time fan: the wedge k of the selector is the triangle A[k], A[k + 1], C.
constexpr QSize kSleepFan{140, 84};
constexpr QPoint kFanCentre{70, 71};
constexpr std::array<QPoint, 9> kFanRim{{{3, 71}, {7, 51}, {17, 32}, {40, 13}, {70, 5},
                                         {100, 14}, {121, 31}, {131, 51}, {134, 71}}};
constexpr int kFirstSleepMinutes = 3;
constexpr int kLastSleepMinutes = 10;

// Macro dialogs.
constexpr QSize kListIcon{16, 16};
constexpr QSize kRecordButton{90, 18};

// Mouse pictures; the markers are drawn at these window positions, the mouse picture at kMouseAt.
constexpr QSize kMouse{215, 398};
constexpr QPoint kMouseAt{457, 171};
constexpr QSize kDpiBar{7, 132};
constexpr QSize kNumberBadge{21, 19};
constexpr std::array<QPoint, 7> kMarkerAt{{{510, 231}, {593, 231}, {553, 251}, {467, 316},
                                           {471, 370}, {553, 303}, {477, 251}}};

// Compiled-in PNG strips: three cells (normal, hover, pressed) side by side.
constexpr int kStripCells = 3;
constexpr QSize kBrowseCell{22, 18};
constexpr QSize kQuickOkCell{52, 21};
constexpr QSize kQuickCancelCell{91, 21};
constexpr QSize kQuickCloseCell{15, 15};
constexpr QSize kScrollArrowCell{18, 18};
constexpr QSize kAppIcon{256, 256};

// Colour palette dialog: the two pick areas and the swatch grid of area B.
constexpr QRect kPaletteA{QPoint{18, 26}, QPoint{221, 269}};
constexpr QRect kPaletteB{QPoint{244, 26}, QPoint{472, 189}};
constexpr QRect kPalettePreview{QPoint{245, 212}, QPoint{302, 269}};
constexpr QPoint kSwatchOrigin{244, 26};
constexpr int kSwatchColumns = 8;
constexpr int kSwatchRows = 6;
constexpr int kSwatchSide = 20;
constexpr int kSwatchStepX = 30;
constexpr int kSwatchStepY = 29;
constexpr QRgb kPaletteGround = 0xFF0F0F0F; // never picked: a press on it changes nothing

} // namespace tarvik::skingen::geometry
