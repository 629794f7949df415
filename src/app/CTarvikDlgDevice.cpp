// The main window's side of the device link: the apply pass that writes the current profile to the
// mouse, and what the link and the status handling ask of the window.
#include "app/CTarvikDlg.h"

#include "app/TarvikIds.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "macros/MacroStores.h"
#include "settings/SettingsStores.h"
#include "ui/OpenDialogTable.h"

namespace tarvik {

ApplyContext CTarvikDlg::DeviceContext() const
{
    return {TheMacroLibrary(), TheSensorDpiTable().DeviceCodes(), UiText(AppText::ButtonWithoutFunction)};
}

void CTarvikDlg::RequestApply(const ApplyRequests& groups)
{
    requests_.keyAssignments = requests_.keyAssignments || groups.keyAssignments;
    requests_.dpiAndLighting = requests_.dpiAndLighting || groups.dpiAndLighting;
    requests_.powerSaving = requests_.powerSaving || groups.powerSaving;
    requests_.motionWakeup = requests_.motionWakeup || groups.motionWakeup;
    host_.startTimer(window_, AppTimer::ApplyPass, AppTimer::ApplyPassDelayMs);
}

void CTarvikDlg::RunApplyPass()
{
    const ApplyPass::Outcome outcome =
        applyPass_->Run(TheSettings().CurrentProfile(), DeviceContext(), requests_, shown_, refreshMacroCopies_);
    if (!outcome.ran)
        return;
    if (outcome.frameSent && !suppressProgress_)
        status_->PostponePoll(); // the progress display comes with the dialogs
    suppressProgress_ = false;
    ScheduleDeferredSave();
    RefreshControls();
}

void CTarvikDlg::Synchronise()
{
    applyPass_->Synchronise(TheSettings().CurrentProfile(), DeviceContext(), refreshMacroCopies_);
}

void CTarvikDlg::RequestApplyAfterEnumeration()
{
    suppressProgress_ = true;
    RequestApply({.keyAssignments = true, .dpiAndLighting = true, .powerSaving = true});
}

void CTarvikDlg::StartStatusTimer() { host_.startTimer(window_, StatusPoll::kTimerId, AppTimer::StatusPollPeriodMs); }

void CTarvikDlg::PollStatusSoon() { status_->PollSoon(); }

void CTarvikDlg::MakeStatusQuery() { status_->MakeStatusQuery(); }

void CTarvikDlg::RefreshControls()
{
    // The window's controls follow the profile; until they exist only the window is repainted.
    host_.invalidateAll(window_);
}

void CTarvikDlg::EndForLostMouse()
{
    shown_ = false;
    host_.hide(window_);
    OpenDialogs().CloseAll(host_);
    host_.postQuit(0);
}

void CTarvikDlg::ShowForLink()
{
    autoShown_ = shown_ = true;
    host_.bringToForeground(window_);
    host_.restore(window_);
}

void CTarvikDlg::MinimiseForLostLink()
{
    autoShown_ = false;
    host_.minimise(window_);
}

void CTarvikDlg::SensorTableChanged() { host_.invalidateAll(window_); }

void CTarvikDlg::ShowOnScreenDisplay()
{
    host_.post(window_, AppMessage::OnScreenDisplay, AppMessage::ShowOnScreenDisplay, 0);
}

void CTarvikDlg::UpdateBatteryDisplay() { host_.invalidateAll(window_); }

} // namespace tarvik
