#include "app/CTarvikDlg.h"

#include "app/AppFolders.h"
#include "app/DeviceEventPoster.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowLayout.h"
#include "app/RemoteRequest.h"
#include "app/MenuOpener.h"
#include "app/buttons/ButtonFunctions.h"
#include "app/buttons/FunctionChoosers.h"
#include "app/buttons/MacroManagerButton.h"
#include "app/dpi/DpiLevels.h"
#include "app/lighting/LightingSettings.h"
#include "app/osd/OsdController.h"
#include "app/power/PowerSaving.h"
#include "app/remote/RemoteControl.h"
#include "app/status/BatteryDisplay.h"
#include "app/tray/Tray.h"
#include "app/profiles/ProfilePanel.h"
#include "app/sensor/SensorSettings.h"
#include "app/sliders/SettingSliders.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CProgressBarDlg.h"
#include "platform/Log.h"
#include "textfile/AtomicFileWriter.h"
#include "textfile/BadCopy.h"
#include "textfile/TextCodec.h"
#include "macros/MacroStores.h"
#include "ui/controls/CComboButton.h"
#include "ui/popups/PopupResult.h"
#include "settings/LanguageFile.h"
#include "settings/LanguageInstaller.h"
#include "settings/LocaleLanguage.h"
#include "settings/SettingsStores.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"
#include "ui/popups/CWndPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tarvik {

namespace {

constexpr int kDestroySettleMs = 50;
constexpr double kBaseDpi = 96.0;
// The start mode that waits hidden for the mouse's live link.
constexpr std::int64_t kStartHiddenMode = 1;
constexpr char kShippedLanguageFolder[] = "lang";

} // namespace

CTarvikDlg::CTarvikDlg(Platform& platform)
    : CDlgBase(platform, kNoWindow, TheUiTexts())
    , supportKeys_(kSupportWord)
    , link_(std::make_unique<DeviceLink>(platform.Hid(), static_cast<DeviceLinkOwner&>(*this)))
    , reportedSettings_(TheSettings())
    , status_(std::make_unique<DeviceStatus>(*link_, commands_, Host(), reportedSettings_, TheSensorDpiTable(),
                                             static_cast<DeviceStatusOwner&>(*this)))
    , channel_(std::make_unique<LinkCommandChannel>(*link_, commands_, Host()))
    , applyPass_(std::make_unique<ApplyPass>(*channel_, caches_))
    , dpi_(std::make_unique<DpiLevels>(*this, TheSettings(), TheSensorDpiTable(), *this))
    , lighting_(std::make_unique<LightingSettings>(*this, TheSettings(), *this))
    , sensor_(std::make_unique<SensorSettings>(TheSettings(), *this))
    , powerSaving_(std::make_unique<PowerSaving>(*this))
    , buttons_(std::make_unique<ButtonFunctions>(*this, TheSettings(), *this))
    , choosers_(std::make_unique<FunctionChoosers>(*this, TheSettings(), *buttons_))
    , macroManager_(std::make_unique<MacroManagerButton>(*this, TheSettings(), *this))
    , profiles_(std::make_unique<ProfilePanel>(*this, TheSettings(), *buttons_, *this))
    , osd_(std::make_unique<OsdController>(*this, TheSettings(), TheSensorDpiTable(), *dpi_))
    , battery_(std::make_unique<BatteryDisplay>(*this, *status_))
    , tray_(std::make_unique<Tray>(*this, *status_))
    , remote_(std::make_unique<RemoteControl>(*this, *profiles_, TheSettings(), *link_, *status_, TheSensorDpiTable(),
                                              *dpi_))
    , sliders_(std::make_unique<SettingSliders>(*this, *this))
{
}

CTarvikDlg::~CTarvikDlg() = default;

bool CTarvikDlg::OnInitDialog()
{
    // From now on a second copy of the program finds this window.
    GetPlatform().GetSingleInstance().Listen(Window(), AppMessage::Activation,
                                             [this](const std::string& line) -> std::optional<std::string> {
                                                 const std::optional<RemoteRequest> request = DecodeRequest(line);
                                                 if (!request)
                                                     return std::nullopt;
                                                 return EncodeReply(remote_->OnRequest(*request));
                                             });
    SetFolders(PrepareAppFolders(GetPlatform().GetPaths()));
    SetUiScale(ChooseUiScale(Host().FullScreenClientSize()));
    GetPlatform().SetUiScale(UiScale());
    SetTextScale(Host().LogicalDpiX() / kBaseDpi);
    LoadTexts();
    LoadMacroLibraryFile(Folders().config);
    TheSettings().LoadConfiguration(Folders().data);
    TheSensorDpiTable().Build(TheSettings().SensorCode());

    frame_ = GetPlatform().GetGraphics().LoadBitmapResource(kMainFrameResource);
    windowWidth = Scaled(kMainDesignWidth);
    windowHeight = Scaled(kMainDesignHeight);
    CDlgBase::OnInitDialog();
    ResetRunState();
    tray_->Add();
    ApplyStartMode(TheSettings().Config().Decimal(ConfigKey::NeedPassword));
    if (startWindow_ == StartWindow::Shown)
        ShowOnRequest();
    else if (startWindow_ == StartWindow::Hidden)
        ApplyStartMode(kStartHiddenMode);
    RefreshControls();

    deviceEvents_ = std::make_unique<DeviceEventPoster>(Host(), Window());
    link_->RegisterForNotifications(*deviceEvents_, *deviceEvents_);
    // The mouse is taken to hold the current profile, so start-up writes only what differs;
    // unless the last run ended before its changes reached the mouse.
    Synchronise();
    if (UnsentMarkerLeft()) {
        ForgetMouseState();
        outageBegun_ = true; // told by the last run; its marker stays until everything went out
        tray_->UpdateTooltip(ChangesWaiting());
    }
    link_->Enumerate();
    link_->QueryStatusIfReturned();
    ShowDamagedFilesLeft();

    Host().StartTimer(Window(), AppTimer::ConnectionCheck, AppTimer::ConnectionCheckDelayMs);
    return true;
}

void CTarvikDlg::CreateControls(const Rect&)
{
    CreateMainWindowControls(*this, TheSensorDpiTable());
}

void CTarvikDlg::LoadTexts()
{
    // The user's language files stay as they are; only missing ones come from the program.
    // A first start speaks the language of the desktop's locale, when the program has it.
    const std::string locale = MessagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    InstallLanguageFiles(Folders().application / kShippedLanguageFolder, Folders().config,
                         LanguageCodeForLocale(locale));
    // The program's own texts first, the user's file over them: a text that a later version added
    // is not blank in a file installed before it. Without a complete language file the program
    // runs with the texts it could read.
    // The English texts stand in when the program's own file of the language cannot be read, so
    // that the window is never blank; each file that cannot be read is logged with the reason.
    const std::u16string language = ReadLanguageSelection(Folders().config / kLanguageSelectionFileName);
    const std::filesystem::path shipped = Folders().application / kShippedLanguageFolder;
    if (!ReadLanguageFile(shipped / LanguageFileName(language), TheUiTexts(), UiScale()))
        (void)ReadLanguageFile(shipped / kEnglishLanguageFileName, TheUiTexts(), UiScale());
    (void)LoadLanguage(TheUiTexts(), Folders().config, UiScale());
}

Rect CTarvikDlg::WindowPlacement() const
{
    const Size screen = Host().FullScreenClientSize();
    const int x = screen.width > windowWidth ? int((screen.width - windowWidth) * 0.5) : 0;
    const int y = screen.height > windowHeight ? int((screen.height - windowHeight) * 0.5) : 0;
    return Rect::FromXywh(x, y, windowWidth, windowHeight);
}

void CTarvikDlg::ResetRunState()
{
    OpenDialogs().Clear();
    dpi_->SetWorkingLevel(DpiLevels::kInitialWorkingLevel);
    requests_ = {};
    deferredSavePending_ = false;
    shown_ = linked_ = autoShown_ = false;
    commands_.Reset();
    status_->Reset();
}

void CTarvikDlg::ApplyStartMode(std::int64_t needPassword)
{
    if (needPassword == 1)
        Host().Minimise(Window());
    const bool openAtOnce = needPassword == 0;
    shown_ = linked_ = openAtOnce;
    channel_->SetMouseLinked(linked_);
    if (!shown_)
        Host().Post(Window(), AppMessage::HideCheck, 0, 0);
}

MessageResult CTarvikDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case AppMessage::Activation:
        OnActivation();
        return 0;
    case AppMessage::DeviceChange:
        link_->OnDeviceChange(static_cast<HidPresenceChange>(wParam));
        return 0;
    case AppMessage::DpiPollingChanged:
        status_->HandleNotification(std::uint8_t(wParam), std::uint8_t(lParam));
        return 0;
    case AppMessage::HideCheck:
        OnHideGuard();
        return 0;
    case AppMessage::OnScreenDisplay:
        if (wParam == AppMessage::ShowOnScreenDisplay)
            osd_->Show();
        return 0;
    case MainMessage::LightingMenuClosed:
    case MainMessage::PollingMenuClosed:
        if (MenuOpenedBy(*this, unsigned(wParam)))
            ClosePopup(MainPopupSlot::Menu);
        if (auto* combo = FindControlAs<CComboButton>(unsigned(wParam))) {
            combo->SetOpen(false);
            InvalidateRect(combo->GetRect());
        }
        return 0;
    default:
        break;
    }
    if (const std::optional<Tray::Request> request = tray_->OnMessage(message, wParam, lParam)) {
        if (*request == Tray::Request::Show)
            OnActivation();
        else if (*request == Tray::Request::Exit)
            CloseAllAndEnd();
        return 0;
    }
    if (lighting_->OnMessage(message, wParam, lParam) || buttons_->OnMessage(message, wParam, lParam) ||
        profiles_->OnMessage(message, wParam, lParam) || choosers_->OnMessage(message, wParam, lParam))
        return 0;
    // Everything else is a control's notification: the message number is its id.
    const unsigned id = unsigned(message);
    if (lParam == ControlEvent::Click && (OnWindowControl(id) || OnLaunchButton(id)))
        return 0;
    OnPageEvent(id, lParam);
    return 0;
}

// A click on a control of the window's frame or on a section header; false for any other control.
bool CTarvikDlg::OnWindowControl(unsigned id)
{
    using namespace MainControl;
    switch (id) {
    case Close:
        CloseAllAndEnd();
        return true;
    case Hide:
    case HideToTray:
        HideWindow();
        return true;
    case ApplyAndHide:
        RunApplyPass();
        HideWindow();
        return true;
    case DpiHeader:
    case LightingHeader:
    case PointerHeader:
    case PollingHeader:
    case LiftOffHeader:
    case DebounceHeader:
        ApplySectionClick(*this, id);
        RefreshControls();
        return true;
    default:
        return false;
    }
}

void CTarvikDlg::CloseAllAndEnd()
{
    OpenDialogs().CloseAll(Host());
    EndDialog(DialogResult::Ok);
}

void CTarvikDlg::OnTimer(int timerId)
{
    switch (timerId) {
    case AppTimer::ApplyPass:
        Host().KillTimer(Window(), AppTimer::ApplyPass);
        RunApplyPass();
        break;
    case AppTimer::ApplyStep:
        SendNextFrame();
        break;
    case AppTimer::ApplyProgress:
        ShowPassProgress();
        break;
    case AppTimer::DeferredSave:
        Host().KillTimer(Window(), AppTimer::DeferredSave);
        SavePending();
        break;
    case AppTimer::ConnectionCheck:
        OnConnectionCheck();
        break;
    case StatusPoll::kTimerId:
        status_->OnStatusTimer();
        break;
    default:
        (void)(lighting_->OnTimer(timerId) || buttons_->OnTimer(timerId) || profiles_->OnTimer(timerId) ||
               osd_->OnTimer(timerId));
        break;
    }
}

// Until the shown flag is set the window stays out of sight, whoever brings it up: it goes again
// right after it came.
void CTarvikDlg::OnShown()
{
    if (!shown_)
        Host().Post(Window(), AppMessage::HideCheck, 0, 0);
}

void CTarvikDlg::OnHideGuard()
{
    if (!shown_)
        HideWindow();
}

void CTarvikDlg::OnConnectionCheck()
{
    Host().KillTimer(Window(), AppTimer::ConnectionCheck);
    const int text = ConnectionProblemText();
    if (text == 0)
        return;
    OpenNotice(connectionNotice_, DescribeNotice(text));
}

void CTarvikDlg::OpenNotice(DialogPtr<CAttentionDlg>& notice, const NoticeContent& content)
{
    notice = MakeDialog<CAttentionDlg>(GetPlatform(), UiText(AppText::AttentionCaption), content.message, Window(),
                                       content.lines);
    if (!content.commands.empty())
        notice->OfferCopy(UiText(AppText::CopyCommands), content.commands);
    notice->CreateModeless();
    Host().SetTopmost(notice->Window(), true);
}

void CTarvikDlg::ScheduleDeferredSave()
{
    Host().KillTimer(Window(), AppTimer::DeferredSave);
    deferredSavePending_ = true;
    Host().StartTimer(Window(), AppTimer::DeferredSave, AppTimer::DeferredSaveDelayMs);
}

void CTarvikDlg::SavePending()
{
    Host().KillTimer(Window(), AppTimer::DeferredSave);
    // A failed write keeps the old files whole; the settings stay in memory and the save pending,
    // so the next change and the end of the program try again.
    deferredSavePending_ = !SaveSettings();
}

void CTarvikDlg::SaveSettingsNow()
{
    if (!SaveSettings())
        deferredSavePending_ = true;
}

bool CTarvikDlg::SaveSettings()
{
    if (WriteSettingsFiles()) {
        saveFailuresTold_.clear();
        return true;
    }
    ShowSaveFailure();
    return false;
}

bool CTarvikDlg::WriteSettingsFiles()
{
    AtomicFileWriter::ForgetFailures();
    // Every file is tried: one that fails keeps none of the others from being saved.
    const bool configurationSaved = TheSettings().SaveConfiguration();
    const bool profilesSaved = TheSettings().SaveAllProfiles();
    return configurationSaved && profilesSaved;
}

void CTarvikDlg::ShowSaveFailure()
{
    const std::optional<FileFailure>& failure = AtomicFileWriter::FirstFailure();
    const std::pair<std::string, int> cause = failure ? std::pair{failure->operation, failure->error}
                                                      : std::pair<std::string, int>{};
    if (std::find(saveFailuresTold_.begin(), saveFailuresTold_.end(), cause) != saveFailuresTold_.end())
        return;
    saveFailuresTold_.push_back(cause);
    std::u16string message = UiText(AppText::SettingsNotSaved);
    if (failure)
        message += u" " + PathToText(failure->path) + u": " + Utf8ToUtf16(ErrnoText(failure->error)) + u".";
    message += u" " + UiText(AppText::SettingsKeptInMemory);
    OpenNotice(saveNotice_, {message, kSaveFailureLines, {}});
}

void CTarvikDlg::ShowDamagedFilesLeft()
{
    std::u16string paths;
    for (const std::filesystem::path& path : HeldDamagedFiles())
        if (path.parent_path() == Folders().data || path.parent_path() == Folders().config)
            paths += (paths.empty() ? u" " : u", ") + PathToText(path);
    if (!paths.empty())
        OpenNotice(damagedNotice_, {UiText(AppText::DamagedFilesLeft) + paths + u".", kDamagedFilesLines, {}});
}

void CTarvikDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    PaintMainWindowBackground(*this, canvas, *frame_, averageFrameColor, TheSensorDpiTable().WideRange());
    DrawControls(canvas, client);
    DrawButtonMarker(*this, canvas, buttons_->MarkedButton());
}

bool CTarvikDlg::RepaintsWindowAfterClick(unsigned id) const
{
    using namespace MainControl;
    const auto within = [id](unsigned first, unsigned last) { return id >= first && id <= last; };
    return within(FirstProfileTab, FirstProfileTab + unsigned(kProfileSlotCount) - 1) || within(DpiHeader, PollingHeader) ||
           within(BatteryPanelHeader, ProfilePanelHeader);
}

const COSDDialog* CTarvikDlg::OnScreenDisplay() const { return osd_->Display(); }

int CTarvikDlg::MarkedButton() const { return buttons_->MarkedButton(); }

void CTarvikDlg::OnClose()
{
    // The desktop's close request ends the program like the close control.
    CloseAllAndEnd();
}

// Edits the mouse has not seen yet go to it before the program ends, so the next start may take
// the saved profile as what the mouse holds. What still cannot go leaves the marker that tells the
// next start otherwise.
void CTarvikDlg::SendPendingBeforeExit()
{
    Host().KillTimer(Window(), AppTimer::ApplyPass);
    Host().KillTimer(Window(), AppTimer::ApplyStep);
    Host().KillTimer(Window(), AppTimer::ApplyProgress);
    passProgress_.reset();
    if (passRunning_) {
        passRunning_ = false;
        applyPass_->Finish();
        TakeUndelivered();
    }
    ApplyRequests groups = requests_;
    groups.Add(undelivered_);
    const bool pending = groups.Any() || macrosUndelivered_;
    if (pending && ConnectionProblemText() == 0) {
        requests_ = {};
        undelivered_ = {};
        macrosUndelivered_ = false;
        (void)applyPass_->Run(TheSettings().CurrentProfile(), DeviceContext(), groups, true, refreshMacroCopies_);
        TakeUndelivered();
        deferredSavePending_ = true;
    }
    if (ChangesWaiting() || requests_.Any())
        LeaveUnsentMarker();
    else
        RemoveUnsentMarker();
}

void CTarvikDlg::OnDestroy()
{
    Host().Sleep(kDestroySettleMs);
    SendPendingBeforeExit();
    if (deferredSavePending_) {
        Host().KillTimer(Window(), AppTimer::DeferredSave);
        if (!WriteSettingsFiles()) {
            // No window is left to tell it in: the terminal and the log are.
            const std::optional<FileFailure>& failure = AtomicFileWriter::FirstFailure();
            const std::string reason = failure ? failure->path.string() + ": " + ErrnoText(failure->error) : "";
            LogError(LogArea::Files, "the settings could not be saved before the end", reason);
            std::fprintf(stderr, "tarvik: the settings could not be saved: %s\n", reason.c_str());
        }
    }
    link_->CloseHandles();
    tray_->Remove();
    connectionNotice_.reset();
    outageNotice_.reset();
    saveNotice_.reset();
    damagedNotice_.reset();
    languageNotice_.reset();
    osd_->Close();
    CDlgBase::OnDestroy();
}

} // namespace tarvik
