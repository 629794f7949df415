#include "ui/popups/CComboLightingPopup.h"

namespace tarvik {

namespace {

// Modes 1..6 and 9 carry their own number; the last row is mode 0 (lighting off).
constexpr std::array<MenuRow, 8> kRows{{
    {1, 100, {}, {1, 0x00, 0x00}},
    {2, 101, {}, {2, 0x00, 0x00}},
    {3, 102, {}, {3, 0x00, 0x00}},
    {4, 103, {}, {4, 0x00, 0x00}},
    {5, 110, {}, {5, 0x00, 0x00}},
    {6, 105, {}, {6, 0x00, 0x00}},
    {9, 108, {}, {9, 0x00, 0x00}},
    {10, 109, {}, {0, 0x00, 0x00}},
}};

} // namespace

CComboLightingPopup::CComboLightingPopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::ComboLighting, images, kRows)
{
}

} // namespace tarvik
