/*
 * Fills the DPI popup with three rows, codes 1 to 3 showing UI texts 40 to 42, each reporting kDpi
 * and a second code byte of its own.
 */
#include "ui/popups/CDPIPopup.h"

#include "buttons/ButtonConstants.h"

namespace tarvik {

namespace {

using namespace FunctionType;

constexpr std::array<MenuRow, 3> kRows{{
    {1, 40, {}, {kDpi, 0x02, 0x00}},
    {2, 41, {}, {kDpi, 0x03, 0x00}},
    {3, 42, {}, {kDpi, 0x01, 0x00}},
}};

} // namespace

CDPIPopup::CDPIPopup(CDlgBase& owner, const RowImages& images) : CMenuPopup(owner, PopupKind::Dpi, images, kRows) {}

} // namespace tarvik
