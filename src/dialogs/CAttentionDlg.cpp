#include "dialogs/CAttentionDlg.h"

#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"

namespace tarvik {

namespace {

constexpr ColorRef kBackground = 0x1E1E1E;
constexpr ColorRef kMessageColor = 0xB4B4B4;
constexpr unsigned kMessageFormat =
    TextFormat::Center | TextFormat::VCenter | TextFormat::WordBreak | TextFormat::EditControl;
constexpr char kFrameFile[] = "skins/Frame_warning.bmp";
constexpr char kOkImage[] = "skins/button2_nr.png";
constexpr char kCloseImage[] = "skins/exit_nr.png";
constexpr int kOkText = 4;
constexpr int kMessageInset = 8;

FontSpec UiFontSpec()
{
    const UiFont& font = TheUiTexts().Font();
    return {font.face, font.height, 0, FontWeight::DontCare, font.charset};
}

} // namespace

CAttentionDlg::CAttentionDlg(Platform& platform, std::u16string caption, std::u16string message, WindowId owner)
    : platform_(platform), caption_(std::move(caption)), message_(std::move(message)), owner_(owner)
{
}

CAttentionDlg::~CAttentionDlg() { platform_.host().destroyWindow(window_); }

Rect CAttentionDlg::OkRect() const { return ScaledRect(240, 70, 309, 90); }
Rect CAttentionDlg::CloseRect() const { return ScaledRect(300, 4, 315, 19); }

void CAttentionDlg::Create()
{
    WindowHost& host = platform_.host();
    const Rect area = host.workArea();
    const int width = Scaled(kDesignWidth);
    const int height = Scaled(kDesignHeight);
    const Rect rect = Rect::fromXywh(area.left + (area.width() - width) / 2, area.top + (area.height() - height) / 2,
                                     width, height);
    window_ = host.createWindow(*this, {WindowKind::Dialog, owner_, rect, caption_});
    OpenDialogs().Register(window_);
    host.show(window_);
}

int CAttentionDlg::DoModal()
{
    modal_ = true;
    Create();
    return platform_.host().runModal(window_);
}

void CAttentionDlg::CreateModeless()
{
    modal_ = false;
    Create();
}

void CAttentionDlg::End(int result)
{
    if (modal_)
        platform_.host().endModal(window_, result);
    else
        platform_.host().hide(window_);
}

void CAttentionDlg::onPaint(Canvas& canvas, const Rect&)
{
    Graphics& graphics = platform_.graphics();
    const auto& folder = platform_.paths().applicationFolder();
    canvas.fillRect({0, 0, canvas.size().width, canvas.size().height}, kBackground);
    const auto frame = graphics.loadBitmapFile(folder / kFrameFile);
    canvas.drawImage(*frame, ScaledRect(0, 0, kDesignWidth, kDesignHeight), {0, 0, frame->width(), frame->height()});
    for (const auto& [file, rect] : {std::pair{kOkImage, OkRect()}, std::pair{kCloseImage, CloseRect()}}) {
        const auto image = graphics.loadImageFile(folder / file);
        canvas.drawImage(*image, rect, {0, 0, image->width(), image->height()});
    }
    const FontSpec font = UiFontSpec();
    canvas.drawText(UiText(kOkText), OkRect(), font, kMessageColor,
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine | TextFormat::WordEllipsis);
    // The whole band between the title strip and the button, so a message of two lines shows whole.
    canvas.drawText(message_, ScaledRect(kMessageInset, 34, kDesignWidth - kMessageInset, 66), font, kMessageColor,
                    kMessageFormat);
}

void CAttentionDlg::onLButtonUp(unsigned, Point p)
{
    if (OkRect().contains(p))
        End(DialogResult::Ok);
    else if (CloseRect().contains(p))
        End(DialogResult::Cancel);
}

bool CAttentionDlg::preTranslateKeyDown(int virtualKey)
{
    if (virtualKey == VirtualKey::Return)
        End(DialogResult::Ok);
    else if (virtualKey == VirtualKey::Escape)
        End(DialogResult::Cancel);
    else
        return false;
    return true;
}

void CAttentionDlg::onClose() { End(DialogResult::Cancel); }

void CAttentionDlg::onDestroy()
{
    OpenDialogs().Unregister(window_);
    window_ = kNoWindow;
}

} // namespace tarvik
