// The function menus of the eight mouse buttons: opening them and their submenus beside the
// function boxes, and what a choice does to the current profile.
#include "app/CTarvikDlg.h"

#include "app/ButtonMenuPlacement.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowLayout.h"
#include "buttons/ButtonConstants.h"
#include "settings/SettingsStores.h"
#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CComboButton.h"
#include "ui/popups/CComboPopup.h"
#include "ui/popups/CDPILockPopup.h"
#include "ui/popups/CDPIPopup.h"
#include "ui/popups/CMultimediaPopup.h"
#include "ui/popups/COfficePopup.h"
#include "ui/popups/CWindowsManagePopup.h"
#include "ui/popups/PopupResult.h"

#include <algorithm>
#include <array>
#include <functional>

namespace tarvik {

namespace {

using namespace MainControl;

constexpr int kMenuDesignSize = 300;

// A submenu: the function menu's message when the pointer enters its row, how it is made, where it
// opens (design pixels below the box, or below a moved-up function menu) and how it reports.
struct SubmenuKind {
    // `entered` is the message the function menu sends when the pointer enters this submenu's row.
    // `kind` is compared with the open submenu's Kind(), and with the lParam of a closed report,
    // to tell submenus apart. `offset` and `movedOffset` go to PlaceSubmenu. `chosen` is handled
    // like a choice from the function menu.
    std::uint32_t entered;
    int kind;
    int offset;
    int movedOffset;
    std::uint32_t chosen;
    std::uint32_t closed;
    std::unique_ptr<CWndPopup> (*make)(CDlgBase&);
};

// Builds a submenu owned by the main window with the menu skins; each table row holds a pointer to
// one instantiation as its `make`.
template <typename Popup>
std::unique_ptr<CWndPopup> Make(CDlgBase& owner)
{
    return std::make_unique<Popup>(owner, MenuSkins());
}

// The row's position is the index OpenSubmenu receives. FindSubmenu returns the first row that
// matches, so a message repeated within one column would only ever reach the earlier row.
constexpr std::array kSubmenus{
    SubmenuKind{PopupMessage::DpiRowEntered, PopupKind::Dpi, 102, 118, MainMessage::DpiChosen,
                MainMessage::DpiMenuClosed, &Make<CDPIPopup>},
    SubmenuKind{PopupMessage::MultimediaRowEntered, PopupKind::Multimedia, 213, 89, MainMessage::MultimediaChosen,
                MainMessage::MultimediaMenuClosed, &Make<CMultimediaPopup>},
    SubmenuKind{PopupMessage::OfficeRowEntered, PopupKind::Office, 235, 110, MainMessage::OfficeChosen,
                MainMessage::OfficeMenuClosed, &Make<COfficePopup>},
    SubmenuKind{PopupMessage::WindowsManageRowEntered, PopupKind::WindowsManage, 257, 176,
                MainMessage::WindowsManageChosen, MainMessage::WindowsManageMenuClosed, &Make<CWindowsManagePopup>},
    SubmenuKind{PopupMessage::DpiLockRowEntered, PopupKind::DpiLock, 296, 118, MainMessage::DpiLockChosen,
                MainMessage::DpiLockMenuClosed, &Make<CDPILockPopup>},
};

// Linear search over the rows by whichever member pointer is given. It returns nullptr when no row
// matches, which lets the else-if chain in OnButtonMenuMessage try each column in turn.
template <typename Field>
const SubmenuKind* FindSubmenu(Field SubmenuKind::*field, std::uint32_t value)
{
    const auto it = std::find_if(kSubmenus.begin(), kSubmenus.end(),
                                 [&](const SubmenuKind& s) { return s.*field == value; });
    return it == kSubmenus.end() ? nullptr : &*it;
}

// Includes the spare box, unlike the hover marker in OnFunctionBoxEvent, which stops at
// LastFunctionBox.
bool IsFunctionBox(unsigned id) { return id >= FirstFunctionBox && id <= SpareFunctionBox; }

// The assignment that makes a button act as the left mouse button, with its last field zero.
const KeyAssignment kLeftClick{FunctionType::kMouseButton, MouseButtonBit::kLeft, 0};

// Only the type and first parameter are compared, so a left-click assignment with any other third
// field still counts.
bool HoldsLeftClick(const ButtonAssignment& button)
{
    return button.Value.type == kLeftClick.type && button.Value.param1 == kLeftClick.param1;
}

} // namespace

// Returns true when the message belongs to the button menus; false lets the caller handle it
// elsewhere. In every branch wParam carries the function box the menu was opened from.
bool CTarvikDlg::OnButtonMenuMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == MainMessage::FunctionBox) {
        OnFunctionBoxEvent(unsigned(wParam), lParam);
    } else if (message == MainMessage::FunctionChosen) {
        OnFunctionChosen(unsigned(wParam), ResultOf(lParam));
    } else if (message == MainMessage::FunctionMenuClosed) {
        // Opening a submenu takes the activation from the function menu: that is no reason to close;
        // nor is the late report of a function menu that another menu has replaced.
        if (!Popup(MainPopupSlot::Submenu) && MenuOpenedBy(unsigned(wParam)))
            CloseButtonMenus();
    } else if (message == PopupMessage::OrdinaryRowEntered) {
        // A row without a submenu closes any open submenu; the function menu itself stays open.
        ClosePopup(MainPopupSlot::Submenu);
    } else if (const SubmenuKind* entered = FindSubmenu(&SubmenuKind::entered, message)) {
        // The pointer difference gives the matched row's index in kSubmenus.
        OpenSubmenu(unsigned(wParam), std::size_t(entered - kSubmenus.data()));
    } else if (FindSubmenu(&SubmenuKind::chosen, message)) {
        OnFunctionChosen(unsigned(wParam), ResultOf(lParam));
    } else if (FindSubmenu(&SubmenuKind::closed, message)) {
        // A late report from a submenu already being closed, or replaced by another, changes nothing.
        const auto* submenu = dynamic_cast<const CWndPopup*>(Popup(MainPopupSlot::Submenu));
        // Only the submenu that is actually open, matched by its kind, closes the menus.
        if (submenu != nullptr && submenu->Kind() == int(lParam))
            CloseButtonMenus();
    } else {
        return false;
    }
    return true;
}

void CTarvikDlg::OnFunctionBoxEvent(unsigned box, LParam event)
{
    // A click opens the menu for any function box, spare included; after this only pointer enter
    // and leave events go on.
    if (event == ControlEvent::Click && IsFunctionBox(box)) {
        OpenFunctionMenu(box);
        return;
    }
    if (event != ControlEvent::PointerEntered && event != ControlEvent::PointerLeft)
        return;
    // Entering the third box (FirstFunctionBox + 2) gives a marker of 3. Entering the spare box,
    // or leaving any box, gives 0.
    const bool entered = event == ControlEvent::PointerEntered && box >= FirstFunctionBox && box <= LastFunctionBox;
    markedButton_ = entered ? int(box - FirstFunctionBox) + 1 : 0;
    // Only the mouse picture, where the marked button is drawn, is repainted.
    InvalidateRect(ScaledRect(kMousePictureLeft, kMousePictureTop, kMousePictureRight, kMousePictureBottom));
}

void CTarvikDlg::OpenFunctionMenu(unsigned box)
{
    auto* combo = FindControlAs<CComboButton>(box);
    if (!combo)
        return;
    // Closing first clears the previous box's open flag and any submenu, so at most one box shows
    // as open.
    CloseButtonMenus();
    combo->open = 1;
    openBox_ = box;
    InvalidateRect(combo->GetRect());
    // The placement is kept in menuPlace_ because OpenSubmenu places submenus against where the
    // function menu actually landed, moved up or not.
    menuPlace_ = PlaceFunctionMenu(combo->GetRect(), host().clientToScreen(Window(), {0, 0}),
                                   host().screenRect(Window()));
    const int size = Scaled(kMenuDesignSize);
    // A choice comes back as FunctionChosen, with this box as wParam.
    CWndPopup::Open(std::make_unique<CComboPopup>(*this, MenuSkins()), MainPopupSlot::Menu,
                    Rect::fromXywh(menuPlace_.topLeft.x, menuPlace_.topLeft.y, size, size),
                    MainMessage::FunctionChosen, box);
}

void CTarvikDlg::OpenSubmenu(unsigned box, std::size_t submenu)
{
    const SubmenuKind& menu = kSubmenus[submenu];
    const auto* open = dynamic_cast<const CWndPopup*>(Popup(MainPopupSlot::Submenu));
    // Re-entering the row of the submenu already open leaves it as it is.
    if (open && open->Kind() == menu.kind)
        return;
    const CControlBase* combo = FindControl(box);
    // A submenu opens only while a function menu is open and its box still exists.
    if (!combo || !Popup(MainPopupSlot::Menu))
        return;
    ClosePopup(MainPopupSlot::Submenu);
    const Point at = PlaceSubmenu(combo->GetRect(), host().clientToScreen(Window(), {0, 0}),
                                  host().screenRect(Window()), menuPlace_, menu.offset, menu.movedOffset);
    const int size = Scaled(kMenuDesignSize);
    CWndPopup::Open(menu.make(*this), MainPopupSlot::Submenu, Rect::fromXywh(at.x, at.y, size, size), menu.chosen,
                    box);
}

void CTarvikDlg::CloseButtonMenus()
{
    ClosePopup(MainPopupSlot::Submenu);
    // An openBox_ of 0 means no function menu was opened from a box, so the Menu slot is left
    // alone.
    if (openBox_ != 0) {
        ClosePopup(MainPopupSlot::Menu);
        if (auto* combo = FindControlAs<CComboButton>(openBox_)) {
            combo->open = 0;
            InvalidateRect(combo->GetRect());
        }
    }
    openBox_ = 0;
}

void CTarvikDlg::OnFunctionChosen(unsigned box, const PopupResult* result)
{
    // The function menu also reports a bare press on its mouse-button rows.
    if (result)
        AssignFunction(box, result->text, result->codes, nullptr);
}

// Boxes outside the function range are ignored. The result of SetButtonAssignment is discarded,
// and the caption and left-click check follow regardless.
void CTarvikDlg::AssignFunction(unsigned box, const std::u16string& text, const std::array<std::uint8_t, 3>& codes,
                                const MacroKey* macro)
{
    if (!IsFunctionBox(box))
        return;
    (void)SetButtonAssignment(TheSettings().CurrentProfile(), box - FirstFunctionBox, text,
                              {codes[0], codes[1], codes[2]}, macro);
    FinishAssignment(box, text);
}

void CTarvikDlg::FinishAssignment(unsigned box, const std::u16string& caption)
{
    if (CControlBase* combo = FindControl(box)) {
        combo->SetText(caption);
        InvalidateRect(combo->GetRect());
    }
    // Marks key assignments for the next apply pass; ApplyLeftClickRule decides which timer
    // starts.
    requests_.keyAssignments = true;
    CloseButtonMenus();
    ApplyLeftClickRule(box);
}

void CTarvikDlg::ApplyLeftClickRule(unsigned box)
{
    ProfileSettings& profile = TheSettings().CurrentProfile();
    // With a left click still on some button, the apply-pass timer starts and the choice stands.
    if (std::any_of(profile.buttons.begin(), profile.buttons.end(), HoldsLeftClick)) {
        host().startTimer(Window(), AppTimer::ApplyPass, AppTimer::ApplyPassDelayMs);
        return;
    }
    // The mouse would be left without a left click: the button just changed takes it back.
    const std::u16string leftClick = UiText(AppText::LeftClick);
    if (CControlBase* combo = FindControl(box)) {
        combo->SetText(leftClick);
        InvalidateRect(combo->GetRect());
    }
    (void)SetButtonAssignment(profile, box - FirstFunctionBox, leftClick, kLeftClick, nullptr);
    host().startTimer(Window(), AppTimer::LeftClickWarning, AppTimer::LeftClickWarningDelayMs);
}

} // namespace tarvik
