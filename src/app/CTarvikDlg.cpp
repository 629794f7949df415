#include "app/CTarvikDlg.h"

#include "app/AppFolders.h"
#include "app/TarvikIds.h"
#include "dialogs/CAttentionDlg.h"
#include "macros/MacroStores.h"
#include "settings/LanguageFile.h"
#include "settings/LanguageInstaller.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"

namespace tarvik {

namespace {

constexpr int kDestroySettleMs = 50;
constexpr double kBaseDpi = 96.0;
constexpr char kShippedLanguageFolder[] = "lang";

} // namespace

CTarvikDlg::CTarvikDlg(Platform& platform) : platform_(platform), host_(platform.host()) {}

CTarvikDlg::~CTarvikDlg() { host_.destroyWindow(window_); }

int CTarvikDlg::DoModal()
{
    window_ = host_.createWindow(*this, {WindowKind::Dialog, kNoWindow, {}, kWindowTitle});
    platform_.singleInstance().listen(window_, AppMessage::Activation);
    OnInitDialog();
    const int result = host_.runModal(window_);
    host_.destroyWindow(window_);
    return result;
}

void CTarvikDlg::EndDialog(int result) { host_.endModal(window_, result); }

void CTarvikDlg::OnInitDialog()
{
    SetFolders(PrepareAppFolders(platform_.paths()));
    SetUiScale(ChooseUiScale(host_.fullScreenClientSize()));
    SetTextScale(host_.logicalDpiX() / kBaseDpi);
    LoadTexts();
    loadMacroLibraryFile(Folders().config);
    TheSettings().LoadConfiguration(Folders().data);

    PlaceWindow();

    OpenDialogs().Clear();
    shown_ = linked_ = autoShown_ = false;
    deferredSavePending_ = false;

    platform_.tray().add(window_, kTrayIconId, AppMessage::TrayCallback, kAppIconResource, kTrayTooltip);
    ApplyStartMode(TheSettings().Config().Decimal(ConfigKey::NeedPassword));

    frame_ = platform_.graphics().loadBitmapResource(kMainFrameResource);
    host_.startTimer(window_, AppTimer::HideGuard, AppTimer::HideGuardPeriodMs);
    host_.startTimer(window_, AppTimer::ConnectionCheck, AppTimer::ConnectionCheckDelayMs);
}

void CTarvikDlg::LoadTexts()
{
    // The user's language files stay as they are; only missing ones come from the program.
    InstallLanguageFiles(Folders().application / kShippedLanguageFolder, Folders().config);
    // Without a complete language file the program runs with the texts it could read.
    (void)LoadLanguage(TheUiTexts(), Folders().config, UiScale());
}

void CTarvikDlg::PlaceWindow()
{
    const Size screen = host_.fullScreenClientSize();
    const int width = Scaled(kMainDesignWidth);
    const int height = Scaled(kMainDesignHeight);
    const int x = screen.width > width ? int((screen.width - width) * 0.5) : 0;
    const int y = screen.height > height ? int((screen.height - height) * 0.5) : 0;
    host_.setWindowRect(window_, Rect::fromXywh(x, y, width, height));
    host_.show(window_);
}

void CTarvikDlg::ApplyStartMode(std::int64_t needPassword)
{
    if (needPassword == 1)
        host_.minimise(window_);
    const bool openAtOnce = needPassword == 0;
    shown_ = linked_ = openAtOnce;
}

MessageResult CTarvikDlg::onMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case AppMessage::Activation:
        OnActivation();
        return 0;
    case AppMessage::TrayCallback:
        OnTrayCallback(wParam, lParam);
        return 0;
    case AppControl::Close:
        if (lParam == ControlEvent::Click)
            CloseAllAndEnd();
        return 0;
    case AppControl::Hide:
    case AppControl::HideToTray:
        if (lParam == ControlEvent::Click)
            host_.hide(window_);
        return 0;
    default:
        return 0;
    }
}

void CTarvikDlg::OnActivation() { BringBack(); }

void CTarvikDlg::BringBack()
{
    if (shown_ && linked_) {
        host_.bringToForeground(window_);
        host_.restore(window_);
    }
}

void CTarvikDlg::OnTrayCallback(WParam iconId, LParam event)
{
    if (iconId != WParam(kTrayIconId))
        return;
    if (event == TrayEvent::LeftDoubleClick)
        BringBack();
    else if (event == TrayEvent::RightButtonUp)
        OnTrayMenu();
}

void CTarvikDlg::OnTrayMenu()
{
    const int command = platform_.tray().popupMenu(
        window_, {{TrayCommand::Show, UiText(AppText::TrayShow)}, {0, u""}, {TrayCommand::Exit, UiText(AppText::TrayExit)}});
    if (command == TrayCommand::Show)
        BringBack();
    else if (command == TrayCommand::Exit)
        CloseAllAndEnd();
}

void CTarvikDlg::CloseAllAndEnd()
{
    OpenDialogs().CloseAll(host_);
    EndDialog(DialogResult::Ok);
}

void CTarvikDlg::onTimer(int timerId)
{
    switch (timerId) {
    case AppTimer::HideGuard:
        OnHideGuard();
        break;
    case AppTimer::ConnectionCheck:
        OnConnectionCheck();
        break;
    case AppTimer::DeferredSave:
        host_.killTimer(window_, AppTimer::DeferredSave);
        SavePending();
        break;
    default:
        break;
    }
}

void CTarvikDlg::OnHideGuard()
{
    if (!shown_)
        host_.hide(window_);
}

void CTarvikDlg::OnConnectionCheck()
{
    host_.killTimer(window_, AppTimer::ConnectionCheck);
    if (cableHandle_ || (receiverHandle_ && linked_))
        return;
    const int text = receiverHandle_ ? AppText::MouseNotLinked : AppText::NoMouseFound;
    connectionNotice_ =
        std::make_unique<CAttentionDlg>(platform_, UiText(AppText::AttentionCaption), UiText(text), window_);
    connectionNotice_->CreateModeless();
    host_.setTopmost(connectionNotice_->Window(), true);
}

void CTarvikDlg::ScheduleDeferredSave()
{
    host_.killTimer(window_, AppTimer::DeferredSave);
    deferredSavePending_ = true;
    host_.startTimer(window_, AppTimer::DeferredSave, AppTimer::DeferredSaveDelayMs);
}

void CTarvikDlg::SavePending()
{
    deferredSavePending_ = false;
    // A failed write keeps the old files whole; the settings stay in memory for the next save.
    (void)TheSettings().SaveConfiguration();
    (void)TheSettings().SaveAllProfiles();
}

void CTarvikDlg::onPaint(Canvas& canvas, const Rect&)
{
    canvas.drawImage(*frame_, ScaledRect(0, 0, kMainDesignWidth, kMainDesignHeight),
                     {0, 0, frame_->width(), frame_->height()});
}

void CTarvikDlg::onClose()
{
    // The desktop's close request ends the program like the close control.
    CloseAllAndEnd();
}

void CTarvikDlg::onDestroy()
{
    host_.sleep(kDestroySettleMs);
    if (deferredSavePending_) {
        host_.killTimer(window_, AppTimer::DeferredSave);
        SavePending();
    }
    cableHandle_.reset();
    receiverHandle_.reset();
    platform_.tray().remove();
    connectionNotice_.reset();
    window_ = kNoWindow;
}

} // namespace tarvik
