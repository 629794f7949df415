#pragma once

#include "ui/DialogResult.h"
#include "ui/WindowMessages.h"

#include <cstdint>

namespace tarvik {

// Ids of the labels the notice dialogs add to the shared close, OK and cancel buttons.
namespace DialogControlId {
inline constexpr unsigned Title = 2012;
inline constexpr unsigned Message = 2013;
inline constexpr unsigned Question = 3001;
// The attention window's button that copies the commands its message spells out.
inline constexpr unsigned Copy = 2014;
// Labels nobody looks for.
inline constexpr unsigned Label = 0xFFFF;
// The one native edit field of the profile name and DPI value dialogs.
inline constexpr unsigned EditField = 2017;
} // namespace DialogControlId

// The key-combination chooser.
namespace ShortcutControlId {
inline constexpr unsigned Title = 2013;
inline constexpr unsigned KeyName = 2012;
inline constexpr unsigned Ctrl = 2006;
inline constexpr unsigned Alt = 2007;
inline constexpr unsigned Shift = 2008;
inline constexpr unsigned Win = 2009;
} // namespace ShortcutControlId

// The quick-launch chooser.
namespace QuickLaunchControlId {
inline constexpr unsigned Browse = 2012;
inline constexpr unsigned Path = 2013;
} // namespace QuickLaunchControlId

// The DPI value dialog: a title and the two range ends share 2012.
namespace DpiValueControlId {
inline constexpr unsigned Label = 2012;
inline constexpr unsigned Chosen = 2013;
inline constexpr unsigned Track = 2020;
inline constexpr unsigned Slider = 2021;
} // namespace DpiValueControlId

// The colour palette's component labels.
namespace PaletteControlId {
inline constexpr unsigned Red = 2011;
inline constexpr unsigned Green = 2012;
inline constexpr unsigned Blue = 2013;
} // namespace PaletteControlId

// The rapid-fire chooser's only timer: it keeps the typed values in range.
inline constexpr int kFireKeyClampTimer = 1;
inline constexpr int kFireKeyClampPeriodMs = 100;

// Messages the dialogs post themselves, so that a warning opens after the key that caused it.
namespace DialogMessage {
inline constexpr std::uint32_t DigitsOnlyWarning = windowmessage::kDigitsOnlyWarning;
} // namespace DialogMessage

// Language texts the secondary dialogs show.
namespace DialogText {
inline constexpr int Ok = 4;
inline constexpr int Cancel = 5;
// What a screen reader calls the title bar's picture-only close button.
inline constexpr int CloseWindow = 76;
inline constexpr int Browse = 286;
inline constexpr int RapidFire = 26;
inline constexpr int FactoryResetQuestion = 140;
inline constexpr int AddProfilePrompt = 141;
inline constexpr int RenameProfilePrompt = 144;
inline constexpr int EmptyName = 147;
inline constexpr int Attention = 150;
inline constexpr int RapidFireTitle = 170;
inline constexpr int FirstValueLabel = 171;
inline constexpr int SecondValueLabel = 172;
inline constexpr int RapidFireHint = 173;
inline constexpr int FirstValueRange = 174;
inline constexpr int DigitsOnly = 175;
inline constexpr int SecondValueRange = 176;
inline constexpr int KeyCombinationTitle = 180;
inline constexpr int DpiValueTitle = 273;
} // namespace DialogText

// The caption of the attention dialog the profile name dialogs open.
inline constexpr char16_t kNameWarningCaption[] = u"警告!";

// Pictures of the secondary dialogs, in the skins folder.
namespace DialogSkin {
inline constexpr char CloseNormal[] = "skins/exit_nr.png";
inline constexpr char CloseHover[] = "skins/exit_ov.png";
inline constexpr char ButtonNormal[] = "skins/button2_nr.png";
inline constexpr char ButtonHover[] = "skins/button2_ov.png";
inline constexpr char CheckNormal[] = "skins/check_nr.png";
inline constexpr char CheckHover[] = "skins/check_ov.png";
inline constexpr char CheckChecked[] = "skins/check_dn.png";
inline constexpr char SliderTrack[] = "skins/Slider_bar.png";
inline constexpr char SliderThumb[] = "skins/Slider_Circle.png";
inline constexpr char CommonFrame[] = "skins/Frame_common.bmp";
inline constexpr char DpiFrame[] = "skins/Frame_DPI.bmp";
inline constexpr char WarningFrame[] = "skins/Frame_warning.bmp";
inline constexpr char ProgressEmpty[] = "skins/Frame_progress_nr.bmp";
inline constexpr char ProgressFull[] = "skins/Frame_progress_ov.bmp";
} // namespace DialogSkin

// Pictures compiled into the program.
namespace DialogResource {
inline constexpr int QuickLaunchFrame = 176; // bitmap
inline constexpr int QuickLaunchBrowse = 177; // PNG strips of three looks from here on
inline constexpr int QuickLaunchOk = 296;
inline constexpr int QuickLaunchCancel = 297;
inline constexpr int QuickLaunchClose = 333;
inline constexpr int Palette = 287; // bitmap
} // namespace DialogResource

} // namespace tarvik
