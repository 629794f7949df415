#pragma once

#include "app/MainWindowActions.h"
#include "app/ReportedSettingsWriter.h"
#include "app/remote/RemoteControlOwner.h"
#include "app/StartWindow.h"
#include "app/SupportKeySequence.h"
#include "device/CommandBuilder.h"
#include "device/DeviceLinkOwner.h"
#include "device/DeviceStatusOwner.h"
#include "device/download/ApplyPass.h"
#include "device/download/LastSentCaches.h"
#include "device/download/LinkCommandChannel.h"
#include "platform/Platform.h"
#include "ui/CDlgBase.h"
#include "ui/DialogPtr.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvik {

class BatteryDisplay;
class ButtonFunctions;
class CAttentionDlg;
class COSDDialog;
class CProgressBarDlg;
class DeviceEventPoster;
class DeviceLink;
class DeviceStatus;
class DpiLevels;
class FunctionChoosers;
class LightingSettings;
class MacroManagerButton;
class OsdController;
class PowerSaving;
class ProfilePanel;
class RemoteControl;
class SensorSettings;
class SettingSliders;
class Tray;
struct PopupResult;

// The main window and the controller of the program: it owns the run-time state, the device link
// and the last-sent caches, turns every control event into a change of the current profile, and
// schedules writes to the mouse and to disk. Its modal run is the program's main loop.
class CTarvikDlg final : public CDlgBase,
                         public MainWindowActions,
                         public RemoteControlOwner,
                         private DeviceLinkOwner,
                         private DeviceStatusOwner {
public:
    explicit CTarvikDlg(Platform& platform);
    ~CTarvikDlg() override;
    CTarvikDlg(const CTarvikDlg&) = delete;
    CTarvikDlg& operator=(const CTarvikDlg&) = delete;

    // Asks for the groups to be written to the mouse 20 ms from now; a burst of requests leads to
    // one apply pass.
    void RequestApply(const ApplyRequests& groups) override;
    // Writes the configuration and all profiles 10 s from now, or when the window is destroyed,
    // whichever comes first; a later call restarts the wait.
    void ScheduleDeferredSave();
    // Refresh: every control from the current profile and the configuration, then a repaint.
    void RefreshControls() override;
    // Harvest: the page controls' state into the current profile.
    void Harvest() override;

    // The window may be visible; while clear, the hide guard keeps it hidden.
    bool Shown() const { return shown_; }
    // The last status reply said the mouse is linked.
    bool Linked() const override { return linked_; }
    // The current DPI level counted among the enabled levels.
    int WorkingDpiLevel() const;
    const ApplyRequests& PendingRequests() const override { return requests_; }
    // Something the window shows has not reached the mouse: it goes out when the mouse can be
    // reached again.
    bool ChangesWaiting() const { return undelivered_.Any() || macrosUndelivered_; }
    // A pass is under way: from its first frame to the pause after its last.
    bool ApplyPassRunning() const { return passRunning_; }
    // The progress of a pass that runs long, while it shows.
    const CProgressBarDlg* PassProgress() const { return passProgress_.get(); }
    // The notice of changes that could not be written, or of a failed save, while open.
    const CAttentionDlg* OutageNotice() const { return outageNotice_.get(); }
    const CAttentionDlg* SaveFailureNotice() const { return saveNotice_.get(); }
    const CAttentionDlg* DamagedFilesNotice() const { return damagedNotice_.get(); }
    bool DeferredSavePending() const { return deferredSavePending_; }
    const DeviceLink& Link() const { return *link_; }
    const DeviceStatus& Status() const { return *status_; }
    // The notice the connection check left open, if any.
    const CAttentionDlg* ConnectionNotice() const { return connectionNotice_.get(); }
    const CAttentionDlg* LanguageNotice() const { return languageNotice_.get(); }
    // How the window starts: as the configuration says, or shown or hidden whatever it says.
    void SetStartWindow(StartWindow startWindow) { startWindow_ = startWindow; }
    // The on-screen display while it shows.
    const COSDDialog* OnScreenDisplay() const;
    // The button (1..8) whose function box the pointer is over; 0 for none.
    int MarkedButton() const;

    bool OnInitDialog() override;
    void CreateControls(const Rect& client) override;
    // Centred on the screen.
    Rect WindowPlacement() const override;
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void OnTimer(int timerId) override;
    bool PreTranslateKeyDown(int virtualKey) override;
    int ReadingColumn(const Rect& rect) const override;
    bool RepaintsWindowAfterClick(unsigned id) const override;
    void OnMouseMove(unsigned flags, Point p) override;
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnShown() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    // --- start-up and the ways to end (CTarvikDlg.cpp)
    void LoadTexts();
    void ResetRunState();
    void ApplyStartMode(std::int64_t needPassword);
    void OnHideGuard();
    void OnConnectionCheck();
    // RemoteControlOwner
    void ShowOnRequest() override;
    void CloseAllAndEnd() override;
    void ShowLanguageNotice() override;
    bool OnWindowControl(unsigned id);
    void SendPendingBeforeExit();

    // --- the settings pages (CTarvikDlgPages.cpp)
    bool OnPageEvent(unsigned id, LParam event);
    void OnFactoryReset();
    // MainWindowActions
    void ApplyNow(const ApplyRequests& groups) override;
    void HoldForApply(const ApplyRequests& groups) override;
    void SaveSettingsNow() override;
    void MacroLibraryChanged() override { refreshMacroCopies_ = true; }
    void ApplyHarvested(const ApplyRequests& groups) override;
    // The attention window with a text: a connection problem's as DescribeNotice gives it.
    void ShowAttention(int text) override;
    // What the attention window shows for a text: the text itself, or for the permission problem the
    // advice worked out from what is installed, with the commands it offers to copy.
    struct NoticeContent {
        std::u16string message;
        int lines = 0;
        std::u16string commands;
    };
    NoticeContent DescribeNotice(int text) const;
    // The text that says why the mouse cannot be reached now; 0 when it can.
    int ConnectionProblemText() const;

    // --- saving the settings and the notices (CTarvikDlg.cpp)
    // Writes the configuration and every profile; a failure is told once per cause and the save
    // stays pending.
    bool SaveSettings();
    // The configuration and every profile file, the failure of one stopping none of the others.
    bool WriteSettingsFiles();
    void ShowSaveFailure();
    // Tells once, at start, which damaged files of the data folder were left as they are.
    void ShowDamagedFilesLeft();
    // Opens a modeless attention notice in `notice`, on top of the other windows.
    void OpenNotice(DialogPtr<CAttentionDlg>& notice, const NoticeContent& content);

    // --- showing, hiding and bringing back the window, its launch buttons and keys (CTarvikDlgWindow.cpp)
    void HideWindow() override;
    bool OnLaunchButton(unsigned id);
    void OnActivation();

    // --- the device link (CTarvikDlgDevice.cpp)
    void RunApplyPass();
    void SendNextFrame();
    void ShowPassProgress();
    void EndApplyPass();
    // The frames of the last pass that did not go out join what waits for the mouse.
    void TakeUndelivered();
    // The marker, the notice of an outage and the tray follow what waits.
    void ReportDelivery();
    void ShowOutageNotice();
    void RetryUndelivered();
    // Nothing is known of what the mouse holds (a start after a run that ended with changes
    // unsent, a receiver that lost its mouse): the whole profile waits for it.
    void ForgetMouseState();
    std::filesystem::path UnsentMarkerPath() const;
    void LeaveUnsentMarker() const;
    void RemoveUnsentMarker() const;
    bool UnsentMarkerLeft() const;
    void SavePending();
    ApplyContext DeviceContext() const;

    // DeviceLinkOwner
    void RequestApplyAfterEnumeration() override;
    void StartStatusTimer() override;
    void StopStatusTimer() override;
    void PollStatusSoon() override;
    void MakeStatusQuery() override;
    void EndForLostMouse() override;

    // DeviceStatusOwner
    bool IsShown() const override { return shown_; }
    bool IsAutoShown() const override { return autoShown_; }
    void SetLinked(bool linked) override;
    bool LinkShowsWindow() const override { return startWindow_ != StartWindow::Hidden; }
    void ShowForLink() override;
    void MinimiseForLostLink() override;
    void SensorTableChanged() override;
    void SetWorkingDpiLevel(int ordinal) override;
    void ShowOnScreenDisplay() override;
    void Synchronise() override;
    void UpdateBatteryDisplay() override;
    void BatteryReported() override;

    std::unique_ptr<Image> frame_;
    DialogPtr<CAttentionDlg> connectionNotice_;
    DialogPtr<CAttentionDlg> outageNotice_;
    DialogPtr<CAttentionDlg> saveNotice_;
    DialogPtr<CAttentionDlg> damagedNotice_;
    DialogPtr<CAttentionDlg> languageNotice_;
    DialogPtr<CProgressBarDlg> passProgress_;
    SupportKeySequence supportKeys_;


    StartWindow startWindow_ = StartWindow::AsConfigured;
    bool shown_ = false;
    bool linked_ = false;
    bool autoShown_ = false;
    bool deferredSavePending_ = false;
    bool suppressProgress_ = false;
    bool refreshMacroCopies_ = false;
    ApplyRequests requests_;
    // Groups and macros a pass could not deliver: every later pass sends them again.
    ApplyRequests undelivered_;
    bool macrosUndelivered_ = false;
    bool passRunning_ = false;
    // A frame went through the receiver since a status reply last said its mouse is linked.
    bool sentThroughReceiver_ = false;
    // Changes have been waiting since the last pass that delivered everything: the outage was told
    // and the marker left; both end once everything reached the mouse.
    bool outageBegun_ = false;
    // The save failures told since the last save that worked, by step and reason.
    std::vector<std::pair<std::string, int>> saveFailuresTold_;

    CommandBuilder commands_;
    LastSentCaches caches_;
    // Declared before the link, which reports to it until the link is gone.
    std::unique_ptr<DeviceEventPoster> deviceEvents_;
    std::unique_ptr<DeviceLink> link_;
    ReportedSettingsWriter reportedSettings_;
    std::unique_ptr<DeviceStatus> status_;
    std::unique_ptr<LinkCommandChannel> channel_;
    std::unique_ptr<ApplyPass> applyPass_;

    // The parts of the window, each a feature the user sees.
    std::unique_ptr<DpiLevels> dpi_;
    std::unique_ptr<LightingSettings> lighting_;
    std::unique_ptr<SensorSettings> sensor_;
    std::unique_ptr<PowerSaving> powerSaving_;
    std::unique_ptr<ButtonFunctions> buttons_;
    std::unique_ptr<FunctionChoosers> choosers_;
    std::unique_ptr<MacroManagerButton> macroManager_;
    std::unique_ptr<ProfilePanel> profiles_;
    std::unique_ptr<OsdController> osd_;
    std::unique_ptr<BatteryDisplay> battery_;
    std::unique_ptr<Tray> tray_;
    std::unique_ptr<RemoteControl> remote_;
    std::unique_ptr<SettingSliders> sliders_;
};

} // namespace tarvik
