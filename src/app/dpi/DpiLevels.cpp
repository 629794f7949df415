/*
 * Handles the DPI section's controls. Each level has an enable check, a colour swatch and a value
 * bar, told apart by which id range the control falls in. Enabling or disabling a level goes
 * through ToggleDpiLevel, which may refuse the change and otherwise gives the new working level.
 * Colour and value edits open modal dialogs and write into the current profile only when the user
 * confirms with OK. Every accepted change asks MainWindowActions to apply DPI and lighting.
 */
#include "app/dpi/DpiLevels.h"

#include "app/ControlIdRange.h"
#include "app/DpiLevelRule.h"
#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "device/SensorDpiTable.h"
#include "dialogs/CColorPaletteDlg.h"
#include "dialogs/CDPIValueSettingDlg.h"
#include "dialogs/PaletteTarget.h"
#include "settings/Settings.h"
#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectButton.h"

namespace tarvik {

namespace {

using namespace MainControl;

// A DPI value needs a table to choose from.
constexpr int kFewestDpiEntries = 2;

} // namespace

DpiLevels::DpiLevels(CDlgBase& window, Settings& settings, const SensorDpiTable& table, MainWindowActions& actions)
    : window_(window)
    , settings_(settings)
    , table_(table)
    , actions_(actions)
{
}

bool DpiLevels::OnControlEvent(unsigned id, LParam event)
{
    const bool click = event == ControlEvent::Click;
    // The level is the control's offset within its range, 0 for the first of the kDpiLevelCount
    // ids. Events other than clicks on the section's controls are still claimed.
    if (IdInRange(id, FirstDpiEnable, kDpiLevelCount)) {
        if (click)
            OnEnable(int(id - FirstDpiEnable));
    } else if (IdInRange(id, FirstDpiColor, kDpiLevelCount)) {
        if (click)
            OnColorEdit(int(id - FirstDpiColor));
    } else if (IdInRange(id, FirstDpiBar, kDpiLevelCount)) {
        if (click)
            OnValueEdit(int(id - FirstDpiBar));
    } else {
        return false;
    }
    return true;
}

void DpiLevels::OnEnable(int level)
{
    ProfileSettings& profile = settings_.CurrentProfile();
    auto* check = window_.FindControlAs<CCheckButton>(FirstDpiEnable + unsigned(level));
    // A missing check control counts as unchecked.
    const bool enabled = check && check->IsChecked();
    const DpiLevelToggle toggle = ToggleDpiLevel(profile.DPIOffOnFlagValue, workingLevel_, level, enabled);
    // After a refusal the check is shown as on again, and nothing is harvested or applied.
    if (toggle.refused) {
        if (check)
            check->SetChecked(true);
        window_.InvalidateRect(check ? check->GetRect() : Rect{});
        return;
    }
    // The working level is stored before harvesting and refreshing, so both see the new ordinal.
    workingLevel_ = toggle.ordinal;
    actions_.Harvest();
    actions_.RefreshControls();
    actions_.RequestApply({.dpiAndLighting = true});
}

void DpiLevels::OnColorEdit(int level)
{
    ColorRef& color = DpiLevelColor(settings_.CurrentProfile(), level);
    CColorPaletteDlg palette(window_.GetPlatform(), window_.Window(), color);
    // Cancelling the palette leaves the profile's colour and the swatch as they were.
    if (palette.DoModal() != DialogResult::Ok)
        return;
    color = palette.Color();
    if (auto* swatch = window_.FindControlAs<CColorSelectButton>(FirstDpiColor + unsigned(level))) {
        swatch->color = color;
        window_.InvalidateRect(swatch->GetRect());
    }
    actions_.RequestApply({.dpiAndLighting = true});
}

void DpiLevels::OnValueEdit(int level)
{
    // With fewer than two table entries, a click on the value bar does nothing.
    if (table_.EntryCount() < kFewestDpiEntries)
        return;
    // A reference into the profile, so the chosen index is written back only after OK.
    std::uint16_t& index = settings_.CurrentProfile().XYSetting[std::size_t(level)];
    CDPIValueSettingDlg dialog(window_.GetPlatform(), window_.Window(), table_, index);
    if (dialog.DoModal() != DialogResult::Ok)
        return;
    index = std::uint16_t(dialog.Index());
    actions_.RefreshControls();
    actions_.RequestApply({.dpiAndLighting = true});
}

} // namespace tarvik
