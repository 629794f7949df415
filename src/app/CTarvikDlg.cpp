#include "app/CTarvikDlg.h"

#include "app/AppFolders.h"
#include "app/TarvikIds.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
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
constexpr int kInitialDpiLevelOrdinal = 2;

} // namespace

CTarvikDlg::CTarvikDlg(Platform& platform)
    : platform_(platform)
    , host_(platform.host())
    , link_(std::make_unique<DeviceLink>(platform.hid(), host_, static_cast<DeviceLinkOwner&>(*this)))
    , status_(std::make_unique<DeviceStatus>(*link_, commands_, host_, TheSettings(), TheSensorDpiTable(),
                                             static_cast<DeviceStatusOwner&>(*this)))
    , channel_(std::make_unique<LinkCommandChannel>(*link_, commands_, host_))
    , applyPass_(std::make_unique<ApplyPass>(*channel_, caches_))
{
}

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
    TheSensorDpiTable().Build(TheSettings().SensorCode());

    PlaceWindow();
    ResetRunState();
    platform_.tray().add(window_, kTrayIconId, AppMessage::TrayCallback, kAppIconResource, kTrayTooltip);
    ApplyStartMode(TheSettings().Config().Decimal(ConfigKey::NeedPassword));
    RefreshControls();

    link_->RegisterForNotifications(window_, AppMessage::DeviceChange, AppMessage::DpiPollingChanged);
    // The mouse is taken to hold the current profile, so start-up writes only what differs.
    Synchronise();
    link_->Enumerate();
    link_->QueryStatusIfReturned();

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

void CTarvikDlg::ResetRunState()
{
    OpenDialogs().Clear();
    workingDpiLevel_ = kInitialDpiLevelOrdinal;
    requests_ = {};
    deferredSavePending_ = false;
    shown_ = linked_ = autoShown_ = false;
    commands_.Reset();
    status_->Reset();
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
    case AppMessage::DeviceChange:
        link_->OnDeviceChange(wParam);
        return 0;
    case AppMessage::DpiPollingChanged:
        status_->HandleNotification(std::uint8_t(wParam), std::uint8_t(lParam));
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

void CTarvikDlg::OnActivation()
{
    if (shown_ && linked_) {
        host_.bringToForeground(window_);
        host_.restore(window_);
    } else {
        // The window comes up if the mouse reports a live link.
        status_->MakeStatusQuery();
    }
}

void CTarvikDlg::OnTrayCallback(WParam iconId, LParam event)
{
    if (iconId != WParam(kTrayIconId))
        return;
    if (event == TrayEvent::LeftDoubleClick)
        OnActivation();
    else if (event == TrayEvent::RightButtonUp)
        OnTrayMenu();
}

void CTarvikDlg::OnTrayMenu()
{
    const int command = platform_.tray().popupMenu(
        window_, {{TrayCommand::Show, UiText(AppText::TrayShow)}, {0, u""}, {TrayCommand::Exit, UiText(AppText::TrayExit)}});
    if (command == TrayCommand::Show)
        OnActivation();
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
    case AppTimer::ApplyPass:
        host_.killTimer(window_, AppTimer::ApplyPass);
        RunApplyPass();
        break;
    case AppTimer::HideGuard:
        OnHideGuard();
        break;
    case AppTimer::DeferredSave:
        host_.killTimer(window_, AppTimer::DeferredSave);
        SavePending();
        break;
    case AppTimer::ConnectionCheck:
        OnConnectionCheck();
        break;
    case StatusPoll::kTimerId:
        status_->OnStatusTimer();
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
    const bool receiverOpen = link_->HasFeatureHandle(DeviceIdentity::Receiver);
    if (link_->HasFeatureHandle(DeviceIdentity::Cable) || (receiverOpen && linked_))
        return;
    int text = AppText::NoMouseFound;
    if (receiverOpen)
        text = AppText::MouseNotLinked;
    else if (link_->AccessDenied())
        text = TextId::kHidrawPermissionDenied; // the mouse is there; the user may not open it yet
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
    link_->CloseHandles();
    platform_.tray().remove();
    connectionNotice_.reset();
    window_ = kNoWindow;
}

} // namespace tarvik
