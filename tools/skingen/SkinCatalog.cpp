/*
 * Gathers every generated picture into two sets: SkinPictures collects the art of the skins folder
 * and ResourcePictures the pictures compiled into the program. Each starts from an empty
 * PictureSet and passes it through the Add functions in turn.
 */
#include "SkinCatalog.h"

#include "AppIconArt.h"
#include "BatteryArt.h"
#include "ButtonArt.h"
#include "FrameArt.h"
#include "MacroArt.h"
#include "MainFrameArt.h"
#include "MouseArt.h"
#include "PaletteArt.h"
#include "PollingRateArt.h"
#include "QuickLaunchArt.h"
#include "ScrollArrowArt.h"
#include "SleepFanArt.h"
#include "SliderArt.h"
#include "ToggleArt.h"

namespace tarvik::skingen {

PictureSet SkinPictures()
{
    PictureSet set;
    AddFramePictures(set);
    AddButtonPictures(set);
    AddTogglePictures(set);
    AddPollingRatePictures(set);
    AddSliderPictures(set);
    AddBatteryPictures(set);
    AddSleepFanPictures(set);
    AddMacroPictures(set);
    AddMousePictures(set);
    return set;
}

PictureSet ResourcePictures()
{
    PictureSet set;
    AddMainFramePicture(set);
    AddPalettePicture(set);
    AddQuickLaunchPictures(set);
    AddScrollArrowPictures(set);
    AddAppIconPicture(set);
    return set;
}

} // namespace tarvik::skingen
