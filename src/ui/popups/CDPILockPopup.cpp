/*
 * Offers eleven fixed DPI-lock rows, 200 to 1200 DPI, whose first code byte is the lock type and
 * whose second byte is the step 1..11. It prefixes the chosen row's result text with the lock
 * caption. The prefix is built once in the constructor from UI text 36 and a dash. All other
 * behaviour comes from CMenuPopup.
 */
#include "ui/popups/CDPILockPopup.h"

#include "buttons/ButtonConstants.h"
#include "settings/SettingsStores.h"

namespace tarvik {

namespace {

using FunctionType::kDpiLock;
constexpr auto kFixed = MenuRow::kFixedText;
// The caption of a DPI lock: this UI text, a dash and the DPI.
constexpr int kDpiLockText = 36;
constexpr char16_t kDpiSeparator[] = u"-";

// Row texts are given in place through kFixedText rather than looked up as UI texts.
constexpr std::array<MenuRow, 11> kRows{{
    {1, kFixed, u"200", {kDpiLock, 1, 0x00}},
    {2, kFixed, u"300", {kDpiLock, 2, 0x00}},
    {3, kFixed, u"400", {kDpiLock, 3, 0x00}},
    {4, kFixed, u"500", {kDpiLock, 4, 0x00}},
    {5, kFixed, u"600", {kDpiLock, 5, 0x00}},
    {6, kFixed, u"700", {kDpiLock, 6, 0x00}},
    {7, kFixed, u"800", {kDpiLock, 7, 0x00}},
    {8, kFixed, u"900", {kDpiLock, 8, 0x00}},
    {9, kFixed, u"1000", {kDpiLock, 9, 0x00}},
    {10, kFixed, u"1100", {kDpiLock, 10, 0x00}},
    {11, kFixed, u"1200", {kDpiLock, 11, 0x00}},
}};

} // namespace

CDPILockPopup::CDPILockPopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::DpiLock, images, kRows), prefix_(UiText(kDpiLockText) + kDpiSeparator)
{
}

void CDPILockPopup::FillResult(int index)
{
    // The base must fill the result first, since the prefix is added to the text it wrote.
    CMenuPopup::FillResult(index);
    // Example: choosing the "800" row gives the caption, "-" and "800".
    result_.text = prefix_ + result_.text;
}

} // namespace tarvik
