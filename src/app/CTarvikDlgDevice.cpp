// The main window's side of the device link: the apply pass that writes the current profile to the
// mouse, and what the link and the status handling ask of the window.
#include "app/CTarvikDlg.h"

#include "app/MainWindowState.h"
#include "app/MainWindowIds.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "dialogs/CProgressBarDlg.h"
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
    host().startTimer(Window(), AppTimer::ApplyPass, AppTimer::ApplyPassDelayMs);
}

void CTarvikDlg::RunApplyPass()
{
    const ApplyPass::Outcome outcome =
        applyPass_->Run(TheSettings().CurrentProfile(), DeviceContext(), requests_, shown_, refreshMacroCopies_);
    if (!outcome.ran)
        return;
    if (outcome.frameSent && !suppressProgress_) {
        status_->PostponePoll();
        CProgressBarDlg(platform(), UiText(AppText::WritingToMouse), u"", Window()).DoModal();
    }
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

void CTarvikDlg::StartStatusTimer() { host().startTimer(Window(), StatusPoll::kTimerId, AppTimer::StatusPollPeriodMs); }

void CTarvikDlg::StopStatusTimer() { host().killTimer(Window(), StatusPoll::kTimerId); }

void CTarvikDlg::PollStatusSoon() { status_->PollSoon(); }

void CTarvikDlg::MakeStatusQuery() { status_->MakeStatusQuery(); }

void CTarvikDlg::RefreshControls()
{
    workingDpiLevel_ = RefreshMainWindow(*this, TheSettings(), TheSensorDpiTable());
    host().invalidateAll(Window());
}

void CTarvikDlg::Harvest() { HarvestMainWindow(*this, TheSettings().CurrentProfile(), workingDpiLevel_); }

void CTarvikDlg::EndForLostMouse()
{
    shown_ = false;
    HideWindow();
    OpenDialogs().CloseAll(host());
    host().postQuit(0);
}

void CTarvikDlg::ShowForLink()
{
    autoShown_ = shown_ = true;
    host().bringToForeground(Window());
    host().restore(Window());
}

void CTarvikDlg::MinimiseForLostLink()
{
    autoShown_ = false;
    host().minimise(Window());
}

void CTarvikDlg::SensorTableChanged() { RefreshControls(); }

void CTarvikDlg::ShowOnScreenDisplay()
{
    host().post(Window(), AppMessage::OnScreenDisplay, AppMessage::ShowOnScreenDisplay, 0);
}


} // namespace tarvik
