#include "ui/popups/CComboActionInsertPopup.h"

namespace tarvik {

namespace {

// Left, right and middle click, a delay, a key.
constexpr std::array<MenuRow, 5> kRows{{
    {0, 20, {}, {0, 0x00, 0x00}},
    {1, 21, {}, {1, 0x00, 0x00}},
    {2, 22, {}, {2, 0x00, 0x00}},
    {3, 205, {}, {3, 0x00, 0x00}},
    {4, 206, {}, {4, 0x00, 0x00}},
}};

} // namespace

CComboActionInsertPopup::CComboActionInsertPopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::ActionInsert, images, kRows)
{
}

} // namespace tarvik
