#pragma once

#include "device/CommandBuilder.h"
#include "device/DeviceLinkOwner.h"
#include "device/DeviceStatusOwner.h"
#include "device/download/ApplyPass.h"
#include "device/download/LastSentCaches.h"
#include "device/download/LinkCommandChannel.h"
#include "platform/Platform.h"
#include "ui/CDlgBase.h"
#include "ui/DialogPtr.h"

#include <cstdint>
#include <memory>

namespace tarvik {

class CAttentionDlg;
class COSDDialog;
class DeviceLink;
class DeviceStatus;

// The main window and the controller of the program: it owns the run-time state, the device link
// and the last-sent caches, and schedules writes to the mouse and to disk. Its modal run is the
// program's main loop.
class CTarvikDlg final : public CDlgBase, private DeviceLinkOwner, private DeviceStatusOwner {
public:
    explicit CTarvikDlg(Platform& platform);
    ~CTarvikDlg() override;
    CTarvikDlg(const CTarvikDlg&) = delete;
    CTarvikDlg& operator=(const CTarvikDlg&) = delete;

    // Asks for the groups to be written to the mouse 20 ms from now; a burst of requests leads to
    // one apply pass.
    void RequestApply(const ApplyRequests& groups);
    // Writes the configuration and all profiles 10 s from now, or when the window is destroyed,
    // whichever comes first; a later call restarts the wait.
    void ScheduleDeferredSave();

    // The window may be visible; while clear, the hide guard keeps it hidden.
    bool Shown() const { return shown_; }
    // The last status reply said the mouse is linked.
    bool Linked() const { return linked_; }
    // The current DPI level counted among the enabled levels.
    int WorkingDpiLevel() const { return workingDpiLevel_; }
    const DeviceLink& Link() const { return *link_; }
    const DeviceStatus& Status() const { return *status_; }
    // The notice the connection check left open, if any.
    const CAttentionDlg* ConnectionNotice() const { return connectionNotice_.get(); }
    // The on-screen display while it shows.
    const COSDDialog* OnScreenDisplay() const { return osd_.get(); }
    // The button (1..8) whose function box the pointer is over; 0 for none.
    int MarkedButton() const { return markedButton_; }

    bool OnInitDialog() override;
    void InitUI(const Rect& client) override;
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult onMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void onTimer(int timerId) override;
    bool preTranslateKeyDown(int virtualKey) override;
    bool RepaintsWindowAfterClick(unsigned id) const override;
    void onClose() override;
    void onDestroy() override;

private:
    void LoadTexts();
    void PlaceWindow();
    void ResetRunState();
    void ApplyStartMode(std::int64_t needPassword);
    void OnActivation();
    void OnTrayCallback(WParam iconId, LParam event);
    void OnTrayMenu();
    void OnHideGuard();
    void OnConnectionCheck();
    void CloseAllAndEnd();
    void ShowOnScreenDisplayNow();
    void OnOsdCountdown();
    void OnFunctionBoxEvent(unsigned box, LParam event);
    void RunApplyPass();
    void SavePending();
    ApplyContext DeviceContext() const;

    // DeviceLinkOwner
    void RequestApplyAfterEnumeration() override;
    void StartStatusTimer() override;
    void PollStatusSoon() override;
    void MakeStatusQuery() override;
    void RefreshControls() override;
    void EndForLostMouse() override;

    // DeviceStatusOwner
    bool IsShown() const override { return shown_; }
    bool IsAutoShown() const override { return autoShown_; }
    void SetLinked(bool linked) override { linked_ = linked; }
    void ShowForLink() override;
    void MinimiseForLostLink() override;
    void SensorTableChanged() override;
    void SetWorkingDpiLevel(int ordinal) override { workingDpiLevel_ = ordinal; }
    void ShowOnScreenDisplay() override;
    void Synchronise() override;
    void UpdateBatteryDisplay() override;

    std::unique_ptr<Image> frame_;
    DialogPtr<CAttentionDlg> connectionNotice_;
    std::unique_ptr<COSDDialog> osd_;
    int osdCountdown_ = 0;
    int markedButton_ = 0;

    bool shown_ = false;
    bool linked_ = false;
    bool autoShown_ = false;
    bool deferredSavePending_ = false;
    bool suppressProgress_ = false;
    bool refreshMacroCopies_ = false;
    int workingDpiLevel_ = 0;
    ApplyRequests requests_;

    CommandBuilder commands_;
    LastSentCaches caches_;
    std::unique_ptr<DeviceLink> link_;
    std::unique_ptr<DeviceStatus> status_;
    std::unique_ptr<LinkCommandChannel> channel_;
    std::unique_ptr<ApplyPass> applyPass_;
};

} // namespace tarvik
