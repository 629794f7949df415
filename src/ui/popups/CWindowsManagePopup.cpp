/*
 * Fills the window-management popup with six rows, codes 1 to 6 showing UI texts 75 to 80: row 1
 * reports a consumer usage split low byte then high byte, the rest kKey with a modifier bit and a
 * key usage.
 */
#include "ui/popups/CWindowsManagePopup.h"

#include "buttons/ButtonConstants.h"

namespace tarvik {

namespace {

using namespace FunctionType;
using namespace KeyboardUsage;
using namespace ModifierBit;

constexpr std::array<MenuRow, 6> kRows{{
    {1, 75, {}, {kConsumer, std::uint8_t(ConsumerUsage::kLocalBrowser & 0xFF), std::uint8_t(ConsumerUsage::kLocalBrowser >> 8)}},
    {2, 76, {}, {kKey, kAlt, kF4}},
    {3, 77, {}, {kKey, kWin, kD}},
    {4, 78, {}, {kKey, kWin, kR}},
    {5, 79, {}, {kKey, kWin, kDownArrow}},
    {6, 80, {}, {kKey, kWin, kUpArrow}},
}};

} // namespace

CWindowsManagePopup::CWindowsManagePopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::WindowsManage, images, kRows)
{
}

} // namespace tarvik
