/*
 * Fills the office popup with nine shortcut rows, codes 1 to 9 showing UI texts 60 to 68; each
 * reports kKey, a modifier bit and a key usage, all with Ctrl except row 8, which uses Win.
 */
#include "ui/popups/COfficePopup.h"

#include "buttons/ButtonConstants.h"

namespace tarvik {

namespace {

using namespace FunctionType;
using namespace KeyboardUsage;
using namespace ModifierBit;

constexpr std::array<MenuRow, 9> kRows{{
    {1, 60, {}, {kKey, kCtrl, kC}},
    {2, 61, {}, {kKey, kCtrl, kV}},
    {3, 62, {}, {kKey, kCtrl, kX}},
    {4, 63, {}, {kKey, kCtrl, kA}},
    {5, 64, {}, {kKey, kCtrl, kN}},
    {6, 65, {}, {kKey, kCtrl, kS}},
    {7, 66, {}, {kKey, kCtrl, kP}},
    {8, 67, {}, {kKey, kWin, kE}},
    {9, 68, {}, {kKey, kCtrl, kZ}},
}};

} // namespace

COfficePopup::COfficePopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::Office, images, kRows)
{
}

} // namespace tarvik
