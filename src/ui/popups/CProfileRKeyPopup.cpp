#include "ui/popups/CProfileRKeyPopup.h"

namespace tarvik {

namespace {

// Import into the profile, export it, rename it, delete it.
constexpr std::array<MenuRow, 4> kRows{{
    {1, 90, {}, {0, 0x00, 0x00}},
    {2, 91, {}, {1, 0x00, 0x00}},
    {3, 92, {}, {2, 0x00, 0x00}},
    {4, 93, {}, {3, 0x00, 0x00}},
}};

} // namespace

CProfileRKeyPopup::CProfileRKeyPopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::ProfileRKey, images, kRows)
{
}

} // namespace tarvik
