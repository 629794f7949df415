// The profile list of the main window, its context menu, and the profile operations they start:
// switch, add, rename, delete, import and export.
#include "app/CTarvikDlg.h"

#include "app/MainWindowIds.h"
#include "app/buttons/ButtonFunctions.h"
#include "dialogs/CAttentionDlg.h"
#include "settings/SettingsStores.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/UiScale.h"
#include "ui/popups/CComboProfilePopup.h"
#include "ui/popups/CProfileRKeyPopup.h"
#include "ui/popups/PopupResult.h"

namespace tarvik {

namespace {

using namespace MainControl;

constexpr int kListDesignSize = 300;
constexpr int kListAboveButtonBottom = 201;
constexpr char kListTitleImage[] = "header2_nr.png";
constexpr char16_t kAddRowText[] = u"+";
// Row codes of the profile list: the profiles are codes 2..6 (visible list entries 0..4), then the
// row that adds a profile.
constexpr LParam kFirstProfileCode = 2;
// The add row follows the five profile rows: 2 + 5 = 7.
constexpr LParam kAddProfileCode = 7;

constexpr char16_t kProfileFilter[] = u"psf file(*.psf)";
constexpr char16_t kProfileExtension[] = u"psf";

} // namespace

// Returns true when the message belongs to the profile list or its context menu, false so that
// other handlers can take it.
bool CTarvikDlg::OnProfileMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == ProfileList) {
        // Whether the list is already open is noted while the pointer moves, and a click opens it
        // only if it was not, so a click on the button does not reopen a list that was showing.
        if (lParam == ControlEvent::PointerMoving)
            profileListWasOpen_ = Popup(MainPopupSlot::Menu) != nullptr;
        else if (lParam == ControlEvent::Click && !profileListWasOpen_)
            OpenProfileList();
    } else if (message == MainMessage::ProfileListChosen) {
        OnProfileListChoice(wParam, lParam);
    } else if (message == MainMessage::ProfileListClosed) {
        ClosePopup(MainPopupSlot::Menu);
    } else if (message == MainMessage::ProfileMenuChosen) {
        // A result that cannot be found is ignored. The slot comes back as wParam minus
        // FirstProfileTab, undoing the tag the context menu was opened with.
        if (const PopupResult* result = ResultOf(lParam))
            ScheduleProfileOperation(result->codes[0], int(wParam - FirstProfileTab));
    } else if (message == MainMessage::ProfileMenuClosed) {
        ClosePopup(MainPopupSlot::ProfileMenu);
    } else {
        return false;
    }
    return true;
}

void CTarvikDlg::OpenProfileList()
{
    const CControlBase* button = FindControl(ProfileList);
    if (!button)
        return;
    // Other drop-downs and any open list are closed first, so only one menu shows at a time.
    buttons_->CloseMenus();
    ClosePopup(MainPopupSlot::Menu);
    const Settings& settings = TheSettings();
    ProfileListRows rows{.title = UiText(AppText::ProfilePanel), .profiles = {}, .addProfile = kAddRowText};
    const int shown = settings.ProfileShowCount();
    // Rows are filled for no more than the visible profiles and no more than the list has rows.
    for (int position = 0; position < shown && position < ProfileListRows::kProfileRows; ++position) {
        const int slot = settings.ProfileShowList(position);
        rows.profiles[std::size_t(position)] = ProfileName(*settings.Profiles().Profile(slot));
        // currentRow is 1-based; it keeps its initial value when the current profile is not among
        // the rows.
        if (slot == settings.CurrentProfileSlot())
            rows.currentRow = position + 1;
    }
    const Rect r = button->GetRect();
    // The popup's top-left is placed a scaled 201 units above the button's bottom edge, so at
    // scale 1 a button ending at y = 500 puts the list at y = 299, in screen coordinates.
    const Point at = host().clientToScreen(Window(), {r.left, r.bottom - Scaled(kListAboveButtonBottom)});
    const int size = Scaled(kListDesignSize);
    CWndPopup::Open(std::make_unique<CComboProfilePopup>(*this, kListTitleImage, std::move(rows)),
                    MainPopupSlot::Menu, Rect::fromXywh(at.x, at.y, size, size), MainMessage::ProfileListChosen,
                    ProfileList);
}

void CTarvikDlg::OnProfileListChoice(WParam report, LParam code)
{
    Settings& settings = TheSettings();
    // Codes count as profiles only within the visible ones: with three shown, codes 2, 3 and 4 are
    // profiles, and code 4 is list position 2.
    const bool onProfile = code >= kFirstProfileCode && code < kFirstProfileCode + settings.ProfileShowCount();
    if (report == ProfileListReport::Click && code == kAddProfileCode) {
        // With every slot shown, a notice is scheduled instead of the add dialog; the add itself
        // checks the count again when it runs.
        const bool full = settings.ProfileShowCount() >= kProfileSlotCount;
        ScheduleProfileOperation(full ? ProfileOperation::NoRoom : ProfileOperation::Add, 0);
    } else if (report == ProfileListReport::Click && onProfile) {
        // The list closes before the switch; the other branches close it through
        // ScheduleProfileOperation.
        ClosePopup(MainPopupSlot::Menu);
        SwitchToProfile(settings.ProfileShowList(int(code - kFirstProfileCode)));
    } else if (report == ProfileListReport::RightClick && onProfile) {
        const int slot = settings.ProfileShowList(int(code - kFirstProfileCode));
        const Point at = host().cursorPosition();
        const int size = Scaled(kListDesignSize);
        // The slot travels in the tag FirstProfileTab + slot, which returns as wParam with the
        // menu's choice.
        CWndPopup::Open(std::make_unique<CProfileRKeyPopup>(*this, MenuSkins()), MainPopupSlot::ProfileMenu,
                        Rect::fromXywh(at.x, at.y, size, size), MainMessage::ProfileMenuChosen,
                        FirstProfileTab + unsigned(slot));
    }
}

void CTarvikDlg::SwitchToProfile(int slot)
{
    Settings& settings = TheSettings();
    // A slot the settings refuse leaves everything as it was, including the stored choice.
    if (!settings.SetCurrentProfileSlot(slot))
        return;
    settings.Config().SetDecimal(ConfigKey::CurrentProfile, slot);
    RefreshControls();
    // Every setting group is queued, since the new profile may differ from the mouse in any of
    // them; the apply pass starts when its timer fires.
    RequestApply(kAllGroups);
}

// The operation and its slot are stored, both popups closed, and the work left to the timer, so
// RunProfileOperation opens its dialogs only after the menus are gone.
void CTarvikDlg::ScheduleProfileOperation(int operation, int slot)
{
    pendingProfileOperation_ = operation;
    pendingProfileSlot_ = slot;
    ClosePopup(MainPopupSlot::ProfileMenu);
    ClosePopup(MainPopupSlot::Menu);
    host().startTimer(Window(), AppTimer::ProfileOperation, AppTimer::ProfileOperationDelayMs);
}

void CTarvikDlg::RunProfileOperation()
{
    // The timer is killed first, so each scheduled operation runs once.
    host().killTimer(Window(), AppTimer::ProfileOperation);
    Settings& settings = TheSettings();
    const int slot = pendingProfileSlot_;
    switch (pendingProfileOperation_) {
    case ProfileOperation::Import:
        // An abandoned file dialog changes nothing.
        if (const auto path = AskForProfileFile(AppText::ImportProfileTitle, false)) {
            // A file that does not read as a profile changes nothing, in memory or on disk.
            if (!settings.ImportProfile(slot, *path)) {
                ShowAttention(AppText::ProfileNotImported);
                return;
            }
            SaveSettingsNow();
            RefreshControls();
            // The mouse holds the current profile: an import into it goes to the mouse too.
            if (slot == settings.CurrentProfileSlot())
                RequestApply(kAllGroups);
        }
        break;
    case ProfileOperation::Export:
        if (const auto path = AskForProfileFile(AppText::ExportProfileTitle, true))
            (void)settings.SaveProfile(slot, *path);
        break;
    case ProfileOperation::Rename:
        if (RenameProfile(slot)) {
            SaveSettingsNow();
            RefreshControls();
        }
        break;
    case ProfileOperation::Delete:
        // The current profile cannot be deleted; the user is told so instead.
        if (slot == settings.CurrentProfileSlot()) {
            ShowAttention(AppText::CurrentProfileNotDeleted);
        } else if (ConfirmDeletion(slot) && settings.DeleteProfile(slot)) {
            SaveSettingsNow();
            RefreshControls();
        }
        break;
    case ProfileOperation::Add:
        // The count is checked again here, since profiles may have been added after the operation
        // was scheduled.
        if (settings.ProfileShowCount() < kProfileSlotCount && AddProfile()) {
            SaveSettingsNow();
            RefreshControls();
        }
        break;
    case ProfileOperation::NoRoom:
        ShowAttention(AppText::NoMoreProfiles);
        break;
    default:
        break;
    }
}

std::optional<std::filesystem::path> CTarvikDlg::AskForProfileFile(int title, bool save)
{
    // Without a folder of ours the dialog opens where the user last was during this run.
    const FileDialogRequest request{UiText(title), kProfileFilter, kProfileExtension, {}, {}};
    FileDialogs& dialogs = platform().fileDialogs();
    // The save flag picks the save dialog, otherwise the open dialog; both take the same title,
    // filter and extension.
    return save ? dialogs.saveFile(Window(), request) : dialogs.openFile(Window(), request);
}

void CTarvikDlg::SaveSettingsNow()
{
    // A failed save is not reported here; it marks a save as still pending.
    if (!SaveSettings())
        deferredSavePending_ = true;
}

bool CTarvikDlg::ConfirmDeletion(int slot)
{
    // A deleted profile's settings cannot be brought back: the user names it once more.
    const std::u16string message =
        UiText(AppText::DeleteProfileQuestion) + u"\n" + ProfileName(*TheSettings().Profiles().Profile(slot));
    CAttentionDlg question(platform(), UiText(AppText::AttentionCaption), message, Window());
    question.OfferCancel();
    return question.DoModal() == DialogResult::Ok;
}

} // namespace tarvik
