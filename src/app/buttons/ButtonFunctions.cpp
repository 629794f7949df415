/*
 * Handles the function boxes of the mouse buttons. A click on a box opens a function menu beside
 * it, and entering one of its rows opens the matching submenu from kSubmenus. A chosen function is
 * written into the current profile's button. OnMessage routes each message first against the fixed
 * menu messages, then against the entered, chosen and closed fields of kSubmenus. openBox_ and
 * menuPlace_ record the open menu, and submenus open only while the function menu holds its popup
 * slot. Every assignment ends in FinishAssignment, which holds the change, closes the menus and
 * makes sure some button still holds a left click.
 */
#include "app/buttons/ButtonFunctions.h"

#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowLayout.h"
#include "app/MenuOpener.h"
#include "buttons/ButtonConstants.h"
#include "settings/Settings.h"
#include "settings/SettingsStores.h"
#include "ui/CDlgBase.h"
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

namespace tarvik {

namespace {

using namespace MainControl;

// Width and height of the function menu and of each submenu, in design pixels, scaled when used.
constexpr int kMenuDesignSize = 300;

// A submenu: the function menu's message when the pointer enters its row, how it is made, where it
// opens (design pixels below the box, or below a moved-up function menu) and how it reports.
struct SubmenuKind {
    std::uint32_t entered;
    int kind;
    int offset;
    int movedOffset;
    std::uint32_t chosen;
    std::uint32_t closed;
    // Builds the submenu's popup for the owner window; each entry points at a Make instantiation.
    std::unique_ptr<CWndPopup> (*make)(CDlgBase&);
};

// Turns each popup class into a function pointer of one shared signature, so that kSubmenus can
// hold them all in one array.
template <typename Popup>
std::unique_ptr<CWndPopup> Make(CDlgBase& owner)
{
    return std::make_unique<Popup>(owner, MenuSkins());
}

// Searched by message in OnMessage; OpenSubmenu receives an entry's index into this array. The
// offset and movedOffset are handed to PlaceSubmenu as they stand.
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

// Linear search over the entries for the first whose given field equals the value, or nullptr if
// none does. For example, FindSubmenu(&SubmenuKind::chosen, MainMessage::OfficeChosen) returns the
// third entry.
template <typename Field>
const SubmenuKind* FindSubmenu(Field SubmenuKind::*field, std::uint32_t value)
{
    const auto it = std::find_if(kSubmenus.begin(), kSubmenus.end(),
                                 [&](const SubmenuKind& s) { return s.*field == value; });
    return it == kSubmenus.end() ? nullptr : &*it;
}

// Spans FirstFunctionBox through SpareFunctionBox inclusive. The picture marker in OnBoxEvent uses
// only the range up to LastFunctionBox.
bool IsFunctionBox(unsigned id) { return id >= FirstFunctionBox && id <= SpareFunctionBox; }

const KeyAssignment kLeftClick{FunctionType::kMouseButton, MouseButtonBit::kLeft, 0};

// Compares only the type and the first parameter; the third field of an assignment is not looked
// at.
bool HoldsLeftClick(const ButtonAssignment& button)
{
    return button.Value.type == kLeftClick.type && button.Value.param1 == kLeftClick.param1;
}

} // namespace

ButtonFunctions::ButtonFunctions(CDlgBase& window, Settings& settings, MainWindowActions& actions)
    : window_(window)
    , settings_(settings)
    , actions_(actions)
{
}

// Fixed messages are tested first; after them, kSubmenus is searched by entered, then chosen, then
// closed.
bool ButtonFunctions::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == MainMessage::FunctionBox) {
        OnBoxEvent(unsigned(wParam), lParam);
    } else if (message == MainMessage::FunctionChosen) {
        OnFunctionChosen(unsigned(wParam), ResultOf(lParam));
    } else if (message == MainMessage::FunctionMenuClosed) {
        // Opening a submenu takes the activation from the function menu: that is no reason to close;
        // nor is the late report of a function menu that another menu has replaced.
        if (!window_.Popup(MainPopupSlot::Submenu) && MenuOpenedBy(window_, unsigned(wParam)))
            CloseMenus();
    } else if (message == PopupMessage::OrdinaryRowEntered) {
        // Entering a row without a submenu closes any open submenu, while the function menu stays
        // open.
        window_.ClosePopup(MainPopupSlot::Submenu);
    } else if (const SubmenuKind* entered = FindSubmenu(&SubmenuKind::entered, message)) {
        // The entry's index is its pointer's distance from the start of kSubmenus.
        OpenSubmenu(unsigned(wParam), std::size_t(entered - kSubmenus.data()));
    } else if (FindSubmenu(&SubmenuKind::chosen, message)) {
        // A submenu's choice is handled just like a choice in the function menu.
        OnFunctionChosen(unsigned(wParam), ResultOf(lParam));
    } else if (FindSubmenu(&SubmenuKind::closed, message)) {
        // A late report from a submenu already being closed, or replaced by another, changes nothing.
        const auto* submenu = dynamic_cast<const CWndPopup*>(window_.Popup(MainPopupSlot::Submenu));
        // lParam carries the kind of submenu that closed. The menus close only when it matches the
        // submenu now in the slot.
        if (submenu != nullptr && submenu->Kind() == int(lParam))
            CloseMenus();
    } else {
        return false;
    }
    return true;
}

bool ButtonFunctions::OnTimer(int timerId)
{
    if (timerId != AppTimer::LeftClickWarning)
        return false;
    // The timer is killed before the warning is shown, so one start gives one warning.
    window_.Host().KillTimer(window_.Window(), AppTimer::LeftClickWarning);
    actions_.ShowAttention(AppText::LeftClickNeeded);
    return true;
}

void ButtonFunctions::OnBoxEvent(unsigned box, LParam event)
{
    // A click on any function box, the spare one included, opens its menu. Other events matter
    // only for the picture marker.
    if (event == ControlEvent::Click && IsFunctionBox(box)) {
        OpenMenu(box);
        return;
    }
    if (event != ControlEvent::PointerEntered && event != ControlEvent::PointerLeft)
        return;
    const bool entered = event == ControlEvent::PointerEntered && box >= FirstFunctionBox && box <= LastFunctionBox;
    // Buttons are numbered from 1, so FirstFunctionBox gives 1 and the next box gives 2. Leaving a
    // box, or entering the spare box, clears the marker to 0.
    markedButton_ = entered ? int(box - FirstFunctionBox) + 1 : 0;
    // Only the mouse picture is redrawn, so that the marker follows the pointer.
    window_.InvalidateRect(ScaledRect(kMousePictureLeft, kMousePictureTop, kMousePictureRight, kMousePictureBottom));
}

void ButtonFunctions::OpenMenu(unsigned box)
{
    auto* combo = window_.FindControlAs<CComboButton>(box);
    if (!combo)
        return;
    // Any open menu is closed first, and its box loses its open look, before this box becomes
    // openBox_.
    CloseMenus();
    combo->SetOpen(true);
    openBox_ = box;
    window_.InvalidateRect(combo->GetRect());
    // Kept in menuPlace_ because OpenSubmenu places each submenu against it.
    menuPlace_ = PlaceFunctionMenu(combo->GetRect(), window_.Host().ClientToScreen(window_.Window(), {0, 0}),
                                   window_.Host().ScreenRect(window_.Window()));
    const int size = Scaled(kMenuDesignSize);
    // The box id goes with the menu; OnMessage reads the box back from wParam of the menu's
    // reports.
    CWndPopup::Open(std::make_unique<CComboPopup>(window_, MenuSkins()), MainPopupSlot::Menu,
                    Rect::FromXywh(menuPlace_.topLeft.x, menuPlace_.topLeft.y, size, size),
                    MainMessage::FunctionChosen, box);
}

void ButtonFunctions::OpenSubmenu(unsigned box, std::size_t submenu)
{
    const SubmenuKind& menu = kSubmenus[submenu];
    const auto* open = dynamic_cast<const CWndPopup*>(window_.Popup(MainPopupSlot::Submenu));
    // Re-entering the row of the submenu already open does nothing, so that submenu is not
    // rebuilt.
    if (open && open->Kind() == menu.kind)
        return;
    const CControlBase* combo = window_.FindControl(box);
    // A row report that comes after the function menu has closed opens nothing.
    if (!combo || !window_.Popup(MainPopupSlot::Menu))
        return;
    // An open submenu of another kind gives up the slot before the new one opens.
    window_.ClosePopup(MainPopupSlot::Submenu);
    const Point at =
        PlaceSubmenu(combo->GetRect(), window_.Host().ClientToScreen(window_.Window(), {0, 0}),
                     window_.Host().ScreenRect(window_.Window()), menuPlace_, menu.offset, menu.movedOffset);
    const int size = Scaled(kMenuDesignSize);
    CWndPopup::Open(menu.make(window_), MainPopupSlot::Submenu, Rect::FromXywh(at.x, at.y, size, size), menu.chosen,
                    box);
}

void ButtonFunctions::CloseMenus()
{
    window_.ClosePopup(MainPopupSlot::Submenu);
    // The submenu is always closed; the function menu and its box's open look are reset only when
    // a box menu is recorded as open.
    if (openBox_ != 0) {
        window_.ClosePopup(MainPopupSlot::Menu);
        if (auto* combo = window_.FindControlAs<CComboButton>(openBox_)) {
            combo->SetOpen(false);
            window_.InvalidateRect(combo->GetRect());
        }
    }
    openBox_ = 0;
}

void ButtonFunctions::OnFunctionChosen(unsigned box, const PopupResult* result)
{
    // The function menu also reports a bare press on its mouse-button rows.
    if (result)
        AssignFunction(box, result->text, result->codes, nullptr);
}

void ButtonFunctions::AssignFunction(unsigned box, const std::u16string& text,
                                     const std::array<std::uint8_t, 3>& codes, const MacroKey* macro)
{
    // Ids outside the box range are ignored. The button index is the box's offset from
    // FirstFunctionBox, so the first box is button 0.
    if (!IsFunctionBox(box))
        return;
    (void)SetButtonAssignment(settings_.CurrentProfile(), box - FirstFunctionBox, text,
                              {codes[0], codes[1], codes[2]}, macro);
    FinishAssignment(box, text);
}

void ButtonFunctions::FinishAssignment(unsigned box, const std::u16string& caption)
{
    if (CControlBase* combo = window_.FindControl(box)) {
        combo->SetText(caption);
        window_.InvalidateRect(combo->GetRect());
    }
    // The change is held first. ApplyLeftClickRule then requests the apply only when some button
    // still holds a left click.
    actions_.HoldForApply({.keyAssignments = true});
    CloseMenus();
    ApplyLeftClickRule(box);
}

void ButtonFunctions::ApplyLeftClickRule(unsigned box)
{
    ProfileSettings& profile = settings_.CurrentProfile();
    // Every button of the profile is checked, including the one just changed.
    if (std::any_of(profile.buttons.begin(), profile.buttons.end(), HoldsLeftClick)) {
        actions_.RequestApply({});
        return;
    }
    // The mouse would be left without a left click: the button just changed takes it back.
    const std::u16string leftClick = UiText(AppText::LeftClick);
    if (CControlBase* combo = window_.FindControl(box)) {
        combo->SetText(leftClick);
        window_.InvalidateRect(combo->GetRect());
    }
    (void)SetButtonAssignment(profile, box - FirstFunctionBox, leftClick, kLeftClick, nullptr);
    // The warning appears once LeftClickWarningDelayMs has passed, through OnTimer.
    window_.Host().StartTimer(window_.Window(), AppTimer::LeftClickWarning, AppTimer::LeftClickWarningDelayMs);
}

} // namespace tarvik
