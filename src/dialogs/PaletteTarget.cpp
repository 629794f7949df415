/*
 * Maps a DPI level, or a lighting mode and slot, to a reference into the profile's colour arrays,
 * sending any index outside its count to element 0.
 */
#include "dialogs/PaletteTarget.h"

namespace tarvik {

namespace {

std::size_t Within(int index, std::size_t count)
{
    // For a count of 8, the index -1 gives 0, 8 gives 0, and 5 gives 5.
    return index >= 0 && std::size_t(index) < count ? std::size_t(index) : 0;
}

} // namespace

ColorRef& DpiLevelColor(ProfileSettings& profile, int level)
{
    return profile.DPILevelIndication[Within(level, kDpiLevelCount)];
}

ColorRef& LightingSlotColor(ProfileSettings& profile, int mode, int slot)
{
    return profile.Lighting1FixedColor[Within(mode, kLightingModeCount)][Within(slot, kColorSlotCount)];
}

} // namespace tarvik
