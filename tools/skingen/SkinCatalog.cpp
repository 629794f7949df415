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

PictureSet skinPictures()
{
    PictureSet set;
    addFramePictures(set);
    addButtonPictures(set);
    addTogglePictures(set);
    addPollingRatePictures(set);
    addSliderPictures(set);
    addBatteryPictures(set);
    addSleepFanPictures(set);
    addMacroPictures(set);
    addMousePictures(set);
    return set;
}

PictureSet resourcePictures()
{
    PictureSet set;
    addMainFramePicture(set);
    addPalettePicture(set);
    addQuickLaunchPictures(set);
    addScrollArrowPictures(set);
    addAppIconPicture(set);
    return set;
}

} // namespace tarvik::skingen
