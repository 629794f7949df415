#pragma once

#include "platform/HidTransport.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>

namespace tarvik {

class CAttentionDlg;

// The main window and the controller of the program. Its modal run is the program's main loop.
class CTarvikDlg final : public WindowHandler {
public:
    explicit CTarvikDlg(Platform& platform);
    ~CTarvikDlg() override;
    CTarvikDlg(const CTarvikDlg&) = delete;
    CTarvikDlg& operator=(const CTarvikDlg&) = delete;

    // Creates and initialises the window, runs the program until the window ends, destroys it.
    int DoModal();
    void EndDialog(int result);
    // Writes the configuration and all profiles 10 s from now, or when the window is destroyed,
    // whichever comes first; a later call restarts the wait.
    void ScheduleDeferredSave();

    WindowId Window() const { return window_; }
    // The window may be visible; while clear, the hide guard keeps it hidden.
    bool Shown() const { return shown_; }
    // The last status reply said the mouse is linked.
    bool Linked() const { return linked_; }
    // The notice the connection check left open, if any.
    const CAttentionDlg* ConnectionNotice() const { return connectionNotice_.get(); }

    MessageResult onMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void onTimer(int timerId) override;
    void onPaint(Canvas& canvas, const Rect& dirty) override;
    void onClose() override;
    void onDestroy() override;

private:
    void OnInitDialog();
    void LoadTexts();
    void PlaceWindow();
    void SavePending();
    void ApplyStartMode(std::int64_t needPassword);
    void OnActivation();
    void OnTrayCallback(WParam iconId, LParam event);
    void OnTrayMenu();
    void BringBack();
    void OnHideGuard();
    void OnConnectionCheck();
    void CloseAllAndEnd();

    Platform& platform_;
    WindowHost& host_;
    WindowId window_ = kNoWindow;
    std::unique_ptr<Image> frame_;
    std::unique_ptr<CAttentionDlg> connectionNotice_;

    bool shown_ = false;
    bool linked_ = false;
    bool autoShown_ = false;
    bool deferredSavePending_ = false;
    std::unique_ptr<HidDevice> cableHandle_;
    std::unique_ptr<HidDevice> receiverHandle_;
};

} // namespace tarvik
