#pragma once

#include "platform/Platform.h"

#include <string>

namespace tarvik {

// A notice with an OK button: run modally, or shown modelessly by the main window's connection
// check. It is entered in the open-dialog table while its window exists.
class CAttentionDlg final : public WindowHandler {
public:
    static constexpr int kDesignWidth = 319;
    static constexpr int kDesignHeight = 102;

    CAttentionDlg(Platform& platform, std::u16string caption, std::u16string message, WindowId owner);
    ~CAttentionDlg() override;
    CAttentionDlg(const CAttentionDlg&) = delete;
    CAttentionDlg& operator=(const CAttentionDlg&) = delete;

    // Shows the dialog and returns how it ended (DialogResult).
    int DoModal();
    // Shows the dialog without waiting; it stays until the user closes it or it is destroyed.
    void CreateModeless();

    WindowId Window() const { return window_; }
    const std::u16string& Caption() const { return caption_; }
    const std::u16string& Message() const { return message_; }

    void onPaint(Canvas& canvas, const Rect& dirty) override;
    void onLButtonUp(unsigned flags, Point p) override;
    bool preTranslateKeyDown(int virtualKey) override;
    void onClose() override;
    void onDestroy() override;

private:
    void Create();
    void End(int result);
    Rect OkRect() const;
    Rect CloseRect() const;

    Platform& platform_;
    std::u16string caption_;
    std::u16string message_;
    WindowId owner_;
    WindowId window_ = kNoWindow;
    bool modal_ = false;
};

} // namespace tarvik
