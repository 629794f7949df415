#pragma once

#include "ui/CDlgBase.h"

#include <memory>
#include <string>

namespace tarvik {

// The bar that shows settings going to the mouse. Run modally it fills by itself (about half a
// second), then closes with OK; shown modeless it follows SetProgress until its owner closes it.
// The user has nothing to press.
class CProgressBarDlg final : public CDlgBase {
public:
    static constexpr Size kDesignSize{429, 140};

    // detail: kept with the dialog, not shown.
    CProgressBarDlg(Platform& platform, std::u16string title, std::u16string detail, WindowId owner);

    // Percent filled so far.
    int Progress() const { return progress_; }
    // The bar stops filling by itself and shows this much (0..100).
    void SetProgress(int percent);

    bool OnInitDialog() override;
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    void OnTimer(int timerId) override;

protected:
    void CreateControls(const Rect& client) override;

private:
    std::u16string title_;
    std::u16string detail_;
    std::unique_ptr<Image> emptyBar_;
    std::unique_ptr<Image> fullBar_;
    int progress_ = 0;
    // The width drawn last, in percent: the bar shows the step before the current progress.
    int drawnPercent_ = 0;
};

} // namespace tarvik
