#pragma once

#include "ui/DialogResult.h"

namespace tarvik {

// Ids of the labels the notice dialogs add to the shared close, OK and cancel buttons.
namespace DialogControlId {
inline constexpr unsigned Title = 2012;
inline constexpr unsigned Message = 2013;
inline constexpr unsigned Question = 3001;
} // namespace DialogControlId

// Language texts the notice dialogs show.
namespace DialogText {
inline constexpr int Ok = 4;
inline constexpr int Cancel = 5;
inline constexpr int FactoryResetQuestion = 140;
} // namespace DialogText

// Pictures of the notice dialogs, in the skins folder.
namespace DialogSkin {
inline constexpr char CloseNormal[] = "skins/exit_nr.png";
inline constexpr char CloseHover[] = "skins/exit_ov.png";
inline constexpr char ButtonNormal[] = "skins/button2_nr.png";
inline constexpr char ButtonHover[] = "skins/button2_ov.png";
inline constexpr char CommonFrame[] = "skins/Frame_common.bmp";
inline constexpr char WarningFrame[] = "skins/Frame_warning.bmp";
inline constexpr char ProgressEmpty[] = "skins/Frame_progress_nr.bmp";
inline constexpr char ProgressFull[] = "skins/Frame_progress_ov.bmp";
} // namespace DialogSkin

} // namespace tarvik
