// The main window's side of the device link: the apply pass that writes the current profile to the
// mouse, what happens to changes that could not reach it, and what the link and the status
// handling ask of the window.
#include "app/CTarvikDlg.h"

#include "app/AppFolders.h"
#include "app/MainWindowState.h"
#include "app/MainWindowIds.h"
#include "app/dpi/DpiLevels.h"
#include "app/tray/Tray.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CProgressBarDlg.h"
#include "macros/MacroStores.h"
#include "platform/Log.h"
#include "textfile/AtomicFileWriter.h"
#include "settings/SettingsStores.h"
#include "ui/OpenDialogTable.h"

#include <system_error>
#include <utility>

namespace tarvik {

namespace {

constexpr int kFullProgress = 100;

int PercentDone(const FramePlan& plan) { return int(plan.Attempted() * kFullProgress / plan.Size()); }
// Left in the data folder by a run that ended with changes the mouse never got: the next start
// cannot take the saved profile as what the mouse holds.
constexpr char kUnsentMarkerName[] = "UnsentChanges";
constexpr char16_t kUnsentMarkerText[] = u"\uFEFF[UnsentChanges]\n";

} // namespace

ApplyContext CTarvikDlg::DeviceContext() const
{
    return {TheMacroLibrary(), TheSensorDpiTable().DeviceCodes(), UiText(AppText::ButtonWithoutFunction)};
}

void CTarvikDlg::RequestApply(const ApplyRequests& groups)
{
    requests_.Add(groups);
    Host().StartTimer(Window(), AppTimer::ApplyPass, AppTimer::ApplyPassDelayMs);
}

void CTarvikDlg::ApplyNow(const ApplyRequests& groups)
{
    requests_.Add(groups);
    RunApplyPass();
}

void CTarvikDlg::HoldForApply(const ApplyRequests& groups) { requests_.Add(groups); }

void CTarvikDlg::ApplyHarvested(const ApplyRequests& groups)
{
    Harvest();
    RequestApply(groups);
    RefreshControls();
}

void CTarvikDlg::RunApplyPass()
{
    // Edits made while a pass runs wait for its end; it starts the next one.
    if (passRunning_)
        return;
    ApplyRequests groups = requests_;
    groups.Add(undelivered_);
    const ApplyPass::Outcome outcome =
        applyPass_->Begin(TheSettings().CurrentProfile(), DeviceContext(), groups, shown_, refreshMacroCopies_);
    if (!outcome.ran)
        return;
    requests_ = {};
    undelivered_ = {};
    macrosUndelivered_ = false;
    passRunning_ = true;
    if (!suppressProgress_)
        Host().StartTimer(Window(), AppTimer::ApplyProgress, AppTimer::ApplyProgressDelayMs);
    SendNextFrame();
}

void CTarvikDlg::SendNextFrame()
{
    Host().KillTimer(Window(), AppTimer::ApplyStep);
    if (!applyPass_->SendNext()) {
        EndApplyPass();
        return;
    }
    status_->PostponePoll();
    if (!link_->HasFeatureHandle(DeviceIdentity::Cable))
        sentThroughReceiver_ = true;
    if (passProgress_)
        passProgress_->SetProgress(PercentDone(applyPass_->Plan()));
    Host().StartTimer(Window(), AppTimer::ApplyStep, Pacing::kAfterCommandMs);
}

void CTarvikDlg::ShowPassProgress()
{
    Host().KillTimer(Window(), AppTimer::ApplyProgress);
    if (!passRunning_ || passProgress_)
        return;
    passProgress_ = MakeDialog<CProgressBarDlg>(GetPlatform(), UiText(AppText::WritingToMouse), u"", Window());
    passProgress_->CreateModeless();
    passProgress_->SetProgress(PercentDone(applyPass_->Plan()));
}

void CTarvikDlg::EndApplyPass()
{
    passRunning_ = false;
    Host().KillTimer(Window(), AppTimer::ApplyProgress);
    passProgress_.reset();
    TakeUndelivered();
    ReportDelivery();
    suppressProgress_ = false;
    ScheduleDeferredSave();
    RefreshControls();
    if (requests_.Any())
        Host().StartTimer(Window(), AppTimer::ApplyPass, AppTimer::ApplyPassDelayMs);
}

void CTarvikDlg::TakeUndelivered()
{
    const FramePlan& plan = applyPass_->Plan();
    undelivered_.Add(plan.Unsent());
    macrosUndelivered_ = macrosUndelivered_ || plan.MacroUnsent();
}

void CTarvikDlg::ReportDelivery()
{
    if (!ChangesWaiting()) {
        // Everything reached the mouse: a notice that says otherwise would be wrong now.
        outageNotice_.reset();
        if (std::exchange(outageBegun_, false))
            RemoveUnsentMarker();
    } else if (!outageBegun_) {
        outageBegun_ = true;
        // Should the program die before the mouse got everything, the next start must not trust it.
        LeaveUnsentMarker();
        ShowOutageNotice();
    }
    tray_->UpdateTooltip(ChangesWaiting());
}

void CTarvikDlg::ShowOutageNotice()
{
    // Without a mouse, or where the connection check already says what is missing, that notice
    // is enough.
    if (!link_->HasCommandHandle() || (connectionNotice_ && Host().GetWindowState(connectionNotice_->Window()).visible))
        return;
    std::u16string message = UiText(AppText::ChangesNotWritten);
    const int problem = ConnectionProblemText();
    if (problem == AppText::MouseNotLinked || problem == AppText::NoMouseFound)
        message += u" " + UiText(problem);
    OpenNotice(outageNotice_, {message, kChangesWaitingLines, {}});
}

void CTarvikDlg::RetryUndelivered()
{
    if (ChangesWaiting() && !passRunning_)
        RequestApply({});
}

void CTarvikDlg::SetLinked(bool linked)
{
    linked_ = linked;
    channel_->SetMouseLinked(linked);
    if (linked) {
        // A live link in a status reply: the mouse takes frames again, and it got those before.
        sentThroughReceiver_ = false;
        RetryUndelivered();
    } else if (std::exchange(sentThroughReceiver_, false)) {
        // A receiver takes frames whether its mouse hears them or not: which of those sent since
        // the link was last seen live reached the mouse is not known, so all of it goes again.
        ForgetMouseState();
        ReportDelivery();
    }
}

void CTarvikDlg::Synchronise()
{
    // While changes wait, the caches say what the mouse is known to hold; the profile is not that.
    // The pass that delivers them sends whatever the mouse changed by itself back unchanged.
    if (ChangesWaiting())
        return;
    applyPass_->Synchronise(TheSettings().CurrentProfile(), DeviceContext(), refreshMacroCopies_);
}

void CTarvikDlg::ForgetMouseState()
{
    applyPass_->Synchronise(TheSettings().CurrentProfile(), DeviceContext(), refreshMacroCopies_);
    caches_.MarkUnknown();
    undelivered_ = kAllGroups;
    macrosUndelivered_ = true;
}

std::filesystem::path CTarvikDlg::UnsentMarkerPath() const { return Folders().data / kUnsentMarkerName; }

void CTarvikDlg::LeaveUnsentMarker() const
{
    AtomicFileWriter marker(UnsentMarkerPath());
    if (!marker.Open())
        return;
    const std::u16string text = kUnsentMarkerText;
    marker.Write({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)});
    (void)marker.Commit();
}

void CTarvikDlg::RemoveUnsentMarker() const
{
    std::error_code error;
    std::filesystem::remove(UnsentMarkerPath(), error);
}

bool CTarvikDlg::UnsentMarkerLeft() const
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(UnsentMarkerPath(), error));
}

void CTarvikDlg::RequestApplyAfterEnumeration()
{
    suppressProgress_ = true;
    RequestApply({.keyAssignments = true, .dpiAndLighting = true, .powerSaving = true});
}

void CTarvikDlg::StartStatusTimer()
{
    Host().StartTimer(Window(), StatusPoll::kTimerId, AppTimer::StatusPollPeriodMs);
}

void CTarvikDlg::StopStatusTimer()
{
    Host().KillTimer(Window(), StatusPoll::kTimerId);
}

void CTarvikDlg::PollStatusSoon() { status_->PollSoon(); }

void CTarvikDlg::MakeStatusQuery() { status_->MakeStatusQuery(); }

void CTarvikDlg::RefreshControls()
{
    dpi_->SetWorkingLevel(RefreshMainWindow(*this, TheSettings(), TheSensorDpiTable()));
    Host().InvalidateAll(Window());
}

void CTarvikDlg::Harvest() { HarvestMainWindow(*this, TheSettings().CurrentProfile(), dpi_->WorkingLevel()); }

int CTarvikDlg::WorkingDpiLevel() const { return dpi_->WorkingLevel(); }

void CTarvikDlg::SetWorkingDpiLevel(int ordinal) { dpi_->SetWorkingLevel(ordinal); }

void CTarvikDlg::EndForLostMouse()
{
    shown_ = false;
    HideWindow();
    OpenDialogs().CloseAll(Host());
    Host().PostQuit(0);
}

void CTarvikDlg::ShowForLink()
{
    autoShown_ = shown_ = true;
    Host().BringToForeground(Window());
    Host().Restore(Window());
}

void CTarvikDlg::MinimiseForLostLink()
{
    autoShown_ = false;
    Host().Minimise(Window());
}

void CTarvikDlg::SensorTableChanged() { RefreshControls(); }

void CTarvikDlg::ShowOnScreenDisplay()
{
    Host().Post(Window(), AppMessage::OnScreenDisplay, AppMessage::ShowOnScreenDisplay, 0);
}

} // namespace tarvik
