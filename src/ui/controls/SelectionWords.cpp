/*
 * Each selection word is a function-local static, zero at first use and shared by every caller
 * through the returned reference.
 */
#include "ui/controls/SelectionWords.h"

namespace tarvik {

std::uint32_t& RadioSelectionMask()
{
    static std::uint32_t mask = 0;
    return mask;
}

std::uint32_t& DpiLevelMask()
{
    static std::uint32_t mask = 0;
    return mask;
}

int& SelectedProfileTab()
{
    static int tab = 0;
    return tab;
}

} // namespace tarvik
