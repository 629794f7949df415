/*
 * Handles the lighting section: the mode drop-down, the colour slots and the direction buttons.
 * The drop-down opens a lighting popup in the main menu slot, and its LightingChosen report writes
 * the mode into the current profile. A click on a slot does not toggle it at once; it starts a
 * timer for that slot, and the toggle runs when the timer fires. This lets a double click kill the
 * timer and open the colour editor instead. Each change asks MainWindowActions to apply DPI and
 * lighting.
 */
#include "app/lighting/LightingSettings.h"

#include "app/ColorSlotRule.h"
#include "app/ControlIdRange.h"
#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "dialogs/CColorPaletteDlg.h"
#include "dialogs/PaletteTarget.h"
#include "settings/Settings.h"
#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/UiScale.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/popups/CComboLightingPopup.h"
#include "ui/popups/PopupResult.h"

namespace tarvik {

namespace {

using namespace MainControl;

// Side of the drop-down popup, in design pixels, scaled when used.
constexpr int kPopupDesignSize = 300;

} // namespace

LightingSettings::LightingSettings(CDlgBase& window, Settings& settings, MainWindowActions& actions)
    : window_(window)
    , settings_(settings)
    , actions_(actions)
{
}

bool LightingSettings::OnControlEvent(unsigned id, LParam event)
{
    // Every event on a colour slot is claimed here; OnColorSlotClick acts only on clicks and
    // double clicks.
    if (IdInRange(id, FirstColorSlot, ColorSlotCount)) {
        OnColorSlotClick(int(id - FirstColorSlot), event);
    } else if (id == DirectionUp || id == DirectionDown) {
        // Direction clicks are applied through ApplyHarvested and do not touch the profile here.
        if (event == ControlEvent::Click)
            actions_.ApplyHarvested({.dpiAndLighting = true});
    } else {
        return false;
    }
    return true;
}

bool LightingSettings::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == MainMessage::LightingCombo) {
        // Only messages from the mode drop-down act, but the message is claimed whichever control
        // sent it.
        if (wParam == LightingMode)
            OnModeCombo(lParam);
    } else if (message == MainMessage::LightingChosen) {
        OnModeChosen(ResultOf(lParam));
    } else {
        return false;
    }
    return true;
}

bool LightingSettings::OnTimer(int timerId)
{
    // Slot timers are numbered from FirstColorSlot, one per slot, so the slot is the timer's
    // offset; for example, FirstColorSlot + 2 is slot 2.
    if (!IdInRange(unsigned(timerId), unsigned(AppTimer::FirstColorSlot), ColorSlotCount))
        return false;
    OnColorSlotTimer(timerId - AppTimer::FirstColorSlot);
    return true;
}

void LightingSettings::OnModeCombo(LParam event)
{
    if (event != ControlEvent::Click)
        return;
    auto* combo = window_.FindControlAs<CComboButton>(LightingMode);
    if (!combo)
        return;
    combo->SetOpen(true);
    // Whatever else holds the menu slot is closed before the lighting popup takes it.
    window_.ClosePopup(MainPopupSlot::Menu);
    const Rect r = combo->GetRect();
    const int size = Scaled(kPopupDesignSize);
    // The popup opens at the drop-down's lower left corner, converted to screen coordinates.
    const Point topLeft = window_.Host().ClientToScreen(window_.Window(), {r.left, r.bottom});
    CWndPopup::Open(std::make_unique<CComboLightingPopup>(window_, MenuSkins()), MainPopupSlot::Menu,
                    Rect::FromXywh(topLeft.x, topLeft.y, size, size), MainMessage::LightingChosen, LightingMode);
}

void LightingSettings::OnModeChosen(const PopupResult* result)
{
    if (!result)
        return;
    SetLighting1Mode(settings_.CurrentProfile(), result->text, result->codes);
    // The popup closes and the drop-down loses its open look only after a real choice; a null
    // result leaves both as they were.
    window_.ClosePopup(MainPopupSlot::Menu);
    if (auto* combo = window_.FindControlAs<CComboButton>(LightingMode))
        combo->SetOpen(false);
    actions_.RefreshControls();
    actions_.RequestApply({.dpiAndLighting = true});
}

void LightingSettings::OnColorSlotClick(int slot, LParam event)
{
    const int timer = AppTimer::FirstColorSlot + slot;
    if (event == ControlEvent::Click) {
        // The toggle waits ColorSlotDelayMs, which gives a double click time to cancel it.
        window_.Host().StartTimer(window_.Window(), timer, AppTimer::ColorSlotDelayMs);
    } else if (event == ControlEvent::DoubleClick) {
        // The double click edits the colour; the toggle its first click started is dropped.
        window_.Host().KillTimer(window_.Window(), timer);
        OnColorSlotEdit(slot);
    }
}

void LightingSettings::OnColorSlotTimer(int slot)
{
    // Killed first so that each click toggles the slot only once.
    window_.Host().KillTimer(window_.Window(), AppTimer::FirstColorSlot + slot);
    ProfileSettings& profile = settings_.CurrentProfile();
    const std::size_t mode = profile.Lighting1ModeValue[0];
    // A mode outside the known modes leaves the slots untouched, since the mode indexes the
    // selection table.
    if (mode >= kLightingModeCount)
        return;
    auto& selected = profile.Lighting1ColorSelected[mode];
    const std::size_t k = std::size_t(slot);
    int refusal = 0;
    // Only unselecting can be refused; a nonzero refusal is later shown as the warning.
    if (selected[k] != 0)
        refusal = ColorSlotUnselectRefusal(int(mode), selected);
    // Worked cases: a selected slot that is not refused becomes 0, a selected slot that is refused
    // stays 1, and an unselected slot becomes 1.
    selected[k] = selected[k] != 0 && refusal == 0 ? 0 : 1;
    if (auto* control = window_.FindControlAs<CColorSelectCheckButton>(FirstColorSlot + unsigned(slot))) {
        control->selected = selected[k];
        window_.InvalidateRect(control->GetRect());
    }
    if (refusal != 0)
        actions_.ShowAttention(refusal);
    // The apply is requested even when the change was refused.
    actions_.RequestApply({.dpiAndLighting = true});
}

void LightingSettings::OnColorSlotEdit(int slot)
{
    ProfileSettings& profile = settings_.CurrentProfile();
    // The colour of this slot under the current mode, changed in place only after OK.
    ColorRef& color = LightingSlotColor(profile, profile.Lighting1ModeValue[0], slot);
    CColorPaletteDlg palette(window_.GetPlatform(), window_.Window(), color);
    if (palette.DoModal() != DialogResult::Ok)
        return;
    color = palette.Color();
    if (auto* control = window_.FindControlAs<CColorSelectCheckButton>(FirstColorSlot + unsigned(slot))) {
        control->color = color;
        window_.InvalidateRect(control->GetRect());
    }
    actions_.RequestApply({.dpiAndLighting = true});
}

} // namespace tarvik
