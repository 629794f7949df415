#include "dialogs/CProgressBarDlg.h"

#include "dialogs/DialogIds.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

#include <algorithm>

namespace tarvik {

namespace {

constexpr ColorRef kTitleColor = 0xBEBEBE;
constexpr int kTitleDesignHeight = 18;
constexpr Rect kTitleRect{10, 3, 419, 23};
// The bar fills in steps of 2 % every 10 ms, then the dialog waits 20 ms and closes.
constexpr int kFillTimer = 1;
constexpr int kFillStepMs = 10;
constexpr int kFillStepPercent = 2;
constexpr int kCloseTimer = 2;
constexpr int kCloseDelayMs = 20;
constexpr int kFull = 100;
// Where the bar lies in the pictures, design pixels.
constexpr int kBarTop = 66;
constexpr int kBarHeight = 12;

} // namespace

CProgressBarDlg::CProgressBarDlg(Platform& platform, std::u16string title, std::u16string detail, WindowId owner)
    : CDlgBase(platform, owner, TheUiTexts()), title_(std::move(title)), detail_(std::move(detail))
{
    windowWidth = Scaled(kDesignSize.width);
    windowHeight = Scaled(kDesignSize.height);
}

bool CProgressBarDlg::OnInitDialog()
{
    Graphics& graphics = GetPlatform().GetGraphics();
    if (!emptyBar_)
        emptyBar_ = graphics.LoadImageFile(SkinPath(DialogSkin::ProgressEmpty));
    if (!fullBar_)
        fullBar_ = graphics.LoadImageFile(SkinPath(DialogSkin::ProgressFull));
    CDlgBase::OnInitDialog();
    progress_ = drawnPercent_ = 0;
    // The fill runs on the window's own timer: only the user-interface thread draws.
    Host().StartTimer(Window(), kFillTimer, kFillStepMs);
    return true;
}

void CProgressBarDlg::CreateControls(const Rect&)
{
    // The title strip runs the width of the window: a title that says what is written fits whole.
    auto* title = AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Title, ScaledRect(kTitleRect),
                                                              kTitleColor, TextFormat::Left, title_));
    title->SetFont(Scaled(kTitleDesignHeight), TheUiTexts().Font().face);
}

void CProgressBarDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    // The pictures are gone once the dialog has ended.
    if (emptyBar_ && fullBar_) {
        canvas.DrawImage(*emptyBar_, ScaledRect(0, 0, kDesignSize.width, kDesignSize.height),
                         {0, 0, kDesignSize.width, kDesignSize.height});
        const int width = drawnPercent_ * kDesignSize.width / kFull;
        canvas.DrawImage(*fullBar_, {0, Scaled(kBarTop), Scaled(width), Scaled(kBarTop) + Scaled(kBarHeight)},
                         {0, kBarTop, width, kBarTop + kBarHeight});
    }
    DrawControls(canvas, client);
}

void CProgressBarDlg::SetProgress(int percent)
{
    Host().KillTimer(Window(), kFillTimer);
    progress_ = drawnPercent_ = std::clamp(percent, 0, kFull);
    InvalidateRect({0, Scaled(kBarTop), windowWidth, Scaled(kBarTop) + Scaled(kBarHeight)});
}

void CProgressBarDlg::OnTimer(int timerId)
{
    if (timerId == kFillTimer) {
        drawnPercent_ = progress_;
        progress_ = std::min(kFull, progress_ + kFillStepPercent);
        InvalidateRect({0, Scaled(kBarTop), windowWidth, Scaled(kBarTop) + Scaled(kBarHeight)});
        if (progress_ >= kFull) {
            Host().KillTimer(Window(), kFillTimer);
            Host().StartTimer(Window(), kCloseTimer, kCloseDelayMs);
        }
    } else if (timerId == kCloseTimer) {
        Host().KillTimer(Window(), kCloseTimer);
        emptyBar_.reset();
        fullBar_.reset();
        ReleaseAllImages();
        EndDialog(DialogResult::Ok);
    }
}

} // namespace tarvik
