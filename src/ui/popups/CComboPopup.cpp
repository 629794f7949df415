/*
 * Builds the function menu from a sixteen-row table and adds owner messages on top of CMenuPopup.
 * Entering a new row sends a row-entered message chosen by the row's index. Pressing a row with
 * code 1..4 sends an empty notify. Choosing a row either leaves it to its submenu, asks the owner
 * to open a chooser, or hands it to ReportChoice. Entered messages are keyed by row index and
 * chooser messages by row code; in this table the code is always the index plus one.
 */
#include "ui/popups/CComboPopup.h"

#include "buttons/ButtonConstants.h"

#include <algorithm>

namespace tarvik {

namespace {

using namespace FunctionType;
using namespace MouseButtonBit;

constexpr int kSubmenu = 1;
constexpr std::array<std::uint8_t, 3> kNoCodes{};

// Rows with kNoCodes carry no function bytes; the ones marked kSubmenu are skipped by ChooseItem,
// and the other empty rows are chooser rows.
constexpr std::array<MenuRow, 16> kRows{{
    {1, 20, {}, {kMouseButton, kLeft, 0x00}},
    {2, 21, {}, {kMouseButton, kRight, 0x00}},
    {3, 22, {}, {kMouseButton, kMiddle, 0x00}},
    {4, 23, {}, {kMouseButton, kFifth, 0x00}},
    {5, 24, {}, {kMouseButton, kFourth, 0x00}},
    {6, 25, {}, kNoCodes, kSubmenu},  // DPI
    {7, 26, {}, kNoCodes},            // rapid-fire chooser
    {8, 27, {}, {kRapidFire, 0x32, 0x03}},
    {9, 28, {}, kNoCodes},            // macro chooser
    {10, 29, {}, kNoCodes},           // key-combination chooser
    {11, 30, {}, kNoCodes, kSubmenu}, // multimedia
    {12, 31, {}, kNoCodes, kSubmenu}, // office
    {13, 32, {}, kNoCodes, kSubmenu}, // window management
    {14, 33, {}, {kMouseFunction, 0x04, 0x00}},
    {15, 36, {}, kNoCodes, kSubmenu}, // DPI lock
    {16, 34, {}, {kNone, 0x00, 0x00}},
}};

// The row the pointer entered, by index, and what the owner is told; any other row is ordinary.
struct EnteredMessage {
    int index;
    std::uint32_t message;
};
constexpr std::array kSubmenuRowsEntered{
    EnteredMessage{5, PopupMessage::DpiRowEntered},
    EnteredMessage{10, PopupMessage::MultimediaRowEntered},
    EnteredMessage{11, PopupMessage::OfficeRowEntered},
    EnteredMessage{12, PopupMessage::WindowsManageRowEntered},
    EnteredMessage{14, PopupMessage::DpiLockRowEntered},
};

// Rows that open a chooser dialog: the owner remembers the opener and opens it.
struct ChooserMessage {
    int code;
    std::uint32_t message;
};
constexpr std::array kChooserRows{
    ChooserMessage{7, PopupMessage::RememberForRapidFire},
    ChooserMessage{9, PopupMessage::RememberForMacro},
    ChooserMessage{10, PopupMessage::RememberForKeyCombination},
};

// Rows whose press is reported (the mouse-button rows but the last).
constexpr int kLastPressReportedCode = 4;

// Any index not in the table, such as an ordinary function row, gets OrdinaryRowEntered.
std::uint32_t EnteredMessageFor(int index)
{
    const auto it = std::find_if(kSubmenuRowsEntered.begin(), kSubmenuRowsEntered.end(),
                                 [index](const EnteredMessage& e) { return e.index == index; });
    return it == kSubmenuRowsEntered.end() ? PopupMessage::OrdinaryRowEntered : it->message;
}

} // namespace

CComboPopup::CComboPopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::Combo, images, kRows)
{
}

bool CComboPopup::OnItemMouseMove(int x, int y)
{
    // The row hovered before the base updates it, so only entering a different row sends a
    // message.
    const int before = hovered_;
    const bool changed = CMenuPopup::OnItemMouseMove(x, y);
    // Moving within the same row or off every row (hovered_ below 0) sends nothing.
    if (hovered_ >= 0 && hovered_ != before)
        SendToOwner(EnteredMessageFor(hovered_), OpenerId(), items_[std::size_t(hovered_)].code);
    return changed;
}

bool CComboPopup::OnItemLButtonDown(int x, int y)
{
    const bool changed = CMenuPopup::OnItemLButtonDown(x, y);
    // Codes 1..4 are the left, right, middle and fifth-button rows; the fourth-button row (code 5)
    // and all later rows are not reported.
    if (InsideHovered({x, y}) && items_[std::size_t(hovered_)].code <= kLastPressReportedCode)
        SendToOwner(NotifyMessage(), 0, 0);
    return changed;
}

void CComboPopup::ChooseItem(int index)
{
    const PopupItem& item = items_[std::size_t(index)];
    // A nonzero mark means a submenu row; choosing it sends nothing here.
    if (item.mark != 0)
        return; // its submenu reports instead
    const auto chooser = std::find_if(kChooserRows.begin(), kChooserRows.end(),
                                      [&item](const ChooserMessage& c) { return c.code == item.code; });
    // A chooser row sends only the opener id and fills no result.
    if (chooser != kChooserRows.end()) {
        SendToOwner(chooser->message, OpenerId(), 0);
        return;
    }
    // Every row not handled above reaches ReportChoice.
    ReportChoice(index);
}

} // namespace tarvik
