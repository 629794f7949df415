/*
 * Drives the main window's profile list popup and the right-click menu on its rows, and carries
 * out what they choose. A click on a profile row switches the current profile at once. The add row
 * and the menu's choices store an operation and its slot and start a timer. When the timer fires,
 * the operation runs with both popups already closed, since it may open a modal dialog. Afterwards
 * changes are saved, the controls refreshed, and the mouse updated where the current profile is
 * involved.
 */
#include "app/profiles/ProfilePanel.h"

#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "app/buttons/ButtonFunctions.h"
#include "dialogs/CAddProfileDlg.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CEditProfileDlg.h"
#include "settings/Settings.h"
#include "settings/SettingsStores.h"
#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/UiScale.h"
#include "ui/popups/CComboProfilePopup.h"
#include "ui/popups/CProfileRKeyPopup.h"
#include "ui/popups/PopupResult.h"

namespace tarvik {

namespace {

using namespace MainControl;

// Design sizes, taken through Scaled: the list is a 300-unit square whose top sits 201 units above
// the button's bottom edge.
constexpr int kListDesignSize = 300;
constexpr int kListAboveButtonBottom = 201;
constexpr char kListTitleImage[] = "header2_nr.png";
constexpr char16_t kAddRowText[] = u"+";
// Row codes of the profile list: the profiles are codes 2..6 (visible list entries 0..4), then the
// row that adds a profile.
constexpr LParam kFirstProfileCode = 2;
constexpr LParam kAddProfileCode = 7;

// Filter text and default extension handed to the platform's open and save dialogs.
constexpr char16_t kProfileFilter[] = u"psf file(*.psf)";
constexpr char16_t kProfileExtension[] = u"psf";

} // namespace

ProfilePanel::ProfilePanel(CDlgBase& window, Settings& settings, ButtonFunctions& buttons,
                           MainWindowActions& actions)
    : window_(window)
    , settings_(settings)
    , buttons_(buttons)
    , actions_(actions)
{
}

bool ProfilePanel::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == ProfileList) {
        // The pointer-move report comes before the click. Noting then whether the list is open
        // keeps a click made while the list already shows from opening it again.
        if (lParam == ControlEvent::PointerMoving)
            listWasOpen_ = window_.Popup(MainPopupSlot::Menu) != nullptr;
        else if (lParam == ControlEvent::Click && !listWasOpen_)
            OpenList();
    } else if (message == MainMessage::ProfileListChosen) {
        OnListChoice(wParam, lParam);
    } else if (message == MainMessage::ProfileListClosed) {
        window_.ClosePopup(MainPopupSlot::Menu);
    } else if (message == MainMessage::ProfileMenuChosen) {
        // A null result runs nothing. wParam is the id the menu was opened with, FirstProfileTab
        // plus the slot, so slot 3 arrives as FirstProfileTab + 3 and yields 3. codes[0] is the
        // chosen operation.
        if (const PopupResult* result = ResultOf(lParam))
            ScheduleOperation(result->codes[0], int(wParam - FirstProfileTab));
    } else if (message == MainMessage::ProfileMenuClosed) {
        window_.ClosePopup(MainPopupSlot::ProfileMenu);
    } else {
        return false;
    }
    return true;
}

bool ProfilePanel::OnTimer(int timerId)
{
    if (timerId != AppTimer::ProfileOperation)
        return false;
    RunOperation();
    return true;
}

void ProfilePanel::OpenList()
{
    const CControlBase* button = window_.FindControl(ProfileList);
    if (!button)
        return;
    // Other menus and any list still open close first, so only the new list sits in the Menu slot.
    buttons_.CloseMenus();
    window_.ClosePopup(MainPopupSlot::Menu);
    ProfileListRows rows{.title = UiText(AppText::ProfilePanel), .profiles = {}, .addProfile = kAddRowText};
    const int shown = settings_.ProfileShowCount();
    // Names fill only the first ProfileShowCount positions, capped at kProfileRows; the rest stay
    // empty. currentRow is 1-based: the current profile at position 0 gives row 1. It keeps its
    // default when the current slot is not in the shown list.
    for (int position = 0; position < shown && position < ProfileListRows::kProfileRows; ++position) {
        const int slot = settings_.ProfileShowList(position);
        rows.profiles[std::size_t(position)] = ProfileName(*settings_.Profiles().Profile(slot));
        if (slot == settings_.CurrentProfileSlot())
            rows.currentRow = position + 1;
    }
    const Rect r = button->GetRect();
    // Screen coordinates: the list's left edge lines up with the button's left edge, and its top
    // lies Scaled(201) above the button's bottom, so the list rises over the button.
    const Point at =
        window_.Host().ClientToScreen(window_.Window(), {r.left, r.bottom - Scaled(kListAboveButtonBottom)});
    const int size = Scaled(kListDesignSize);
    CWndPopup::Open(std::make_unique<CComboProfilePopup>(window_, kListTitleImage, std::move(rows)),
                    MainPopupSlot::Menu, Rect::FromXywh(at.x, at.y, size, size), MainMessage::ProfileListChosen,
                    ProfileList);
}

void ProfilePanel::OnListChoice(WParam report, LParam code)
{
    // A code counts as a profile row only within the shown count. With three profiles shown, codes
    // 2, 3 and 4 are profiles, while codes 5 and 6 are empty rows that do nothing.
    const bool onProfile = code >= kFirstProfileCode && code < kFirstProfileCode + settings_.ProfileShowCount();
    if (report == ProfileListReport::Click && code == kAddProfileCode) {
        // With every slot in use, the add row schedules a notice instead of the add dialog.
        // Neither operation uses a slot, so 0 is passed.
        const bool full = settings_.ProfileShowCount() >= kProfileSlotCount;
        ScheduleOperation(full ? ProfileOperation::NoRoom : ProfileOperation::Add, 0);
    } else if (report == ProfileListReport::Click && onProfile) {
        Choose(settings_.ProfileShowList(int(code - kFirstProfileCode)));
    } else if (report == ProfileListReport::RightClick && onProfile) {
        const int slot = settings_.ProfileShowList(int(code - kFirstProfileCode));
        // The menu opens at the cursor, and its report carries FirstProfileTab + slot, so the
        // chosen operation knows which profile it is for.
        const Point at = window_.Host().CursorPosition();
        const int size = Scaled(kListDesignSize);
        CWndPopup::Open(std::make_unique<CProfileRKeyPopup>(window_, MenuSkins()), MainPopupSlot::ProfileMenu,
                        Rect::FromXywh(at.x, at.y, size, size), MainMessage::ProfileMenuChosen,
                        FirstProfileTab + unsigned(slot));
    }
}

void ProfilePanel::Choose(int slot)
{
    // The list closes even if the switch is refused. A false return from SetCurrentProfileSlot
    // leaves the config, the controls and the mouse as they were.
    window_.ClosePopup(MainPopupSlot::Menu);
    if (!settings_.SetCurrentProfileSlot(slot))
        return;
    // On success the slot is stored as the current profile in the config, the controls are redrawn
    // from the new profile, and every group is sent to the mouse.
    settings_.Config().SetDecimal(ConfigKey::CurrentProfile, slot);
    actions_.RefreshControls();
    actions_.RequestApply(kAllGroups);
}

void ProfilePanel::ScheduleOperation(int operation, int slot)
{
    // Only one operation waits at a time: a second choice before the timer fires replaces the
    // first. The popups close now, and the work runs on the timer once they are gone.
    pendingOperation_ = operation;
    pendingSlot_ = slot;
    window_.ClosePopup(MainPopupSlot::ProfileMenu);
    window_.ClosePopup(MainPopupSlot::Menu);
    window_.Host().StartTimer(window_.Window(), AppTimer::ProfileOperation, AppTimer::ProfileOperationDelayMs);
}

void ProfilePanel::RunOperation()
{
    // The timer is killed before any dialog opens, so each scheduling runs its operation once.
    window_.Host().KillTimer(window_.Window(), AppTimer::ProfileOperation);
    const int slot = pendingSlot_;
    switch (pendingOperation_) {
    case ProfileOperation::Import:
        if (const auto path = AskForProfileFile(AppText::ImportProfileTitle, false)) {
            // A file that does not read as a profile changes nothing, in memory or on disk.
            if (!settings_.ImportProfile(slot, *path)) {
                actions_.ShowAttention(AppText::ProfileNotImported);
                return;
            }
            actions_.SaveSettingsNow();
            actions_.RefreshControls();
            // The mouse holds the current profile: an import into it goes to the mouse too.
            if (slot == settings_.CurrentProfileSlot())
                actions_.RequestApply(kAllGroups);
        }
        break;
    case ProfileOperation::Export:
        if (const auto path = AskForProfileFile(AppText::ExportProfileTitle, true))
            (void)settings_.SaveProfile(slot, *path);
        break;
    case ProfileOperation::Rename:
        if (RenameProfile(slot)) {
            actions_.SaveSettingsNow();
            actions_.RefreshControls();
        }
        break;
    case ProfileOperation::Delete:
        // The current profile cannot be deleted, and asking to delete it only shows a notice. A
        // deletion needs both the user's OK and DeleteProfile's success before anything is saved.
        if (slot == settings_.CurrentProfileSlot()) {
            actions_.ShowAttention(AppText::CurrentProfileNotDeleted);
        } else if (ConfirmDeletion(slot) && settings_.DeleteProfile(slot)) {
            actions_.SaveSettingsNow();
            actions_.RefreshControls();
        }
        break;
    case ProfileOperation::Add:
        // The count is checked again here, since the list may have filled between scheduling and
        // the timer. Only an OK from the add dialog leads to a save and a refresh.
        if (settings_.ProfileShowCount() < kProfileSlotCount && AddProfile()) {
            actions_.SaveSettingsNow();
            actions_.RefreshControls();
        }
        break;
    case ProfileOperation::NoRoom:
        actions_.ShowAttention(AppText::NoMoreProfiles);
        break;
    // Any other operation code runs nothing.
    default:
        break;
    }
}

bool ProfilePanel::AddProfile()
{
    return CAddProfileDlg(window_.GetPlatform(), window_.Window(), settings_).DoModal() == DialogResult::Ok;
}

bool ProfilePanel::RenameProfile(int slot)
{
    ProfileSettings* profile = settings_.Profiles().Profile(slot);
    // A slot without a profile counts as not renamed.
    return profile && CEditProfileDlg(window_.GetPlatform(), window_.Window(), *profile).DoModal() == DialogResult::Ok;
}

std::optional<std::filesystem::path> ProfilePanel::AskForProfileFile(int title, bool save)
{
    // Without a folder of ours the dialog opens where the user last was during this run.
    const FileDialogRequest request{UiText(title), kProfileFilter, kProfileExtension, {}, {}};
    FileDialogs& dialogs = window_.GetPlatform().GetFileDialogs();
    // save picks the save dialog, otherwise the open dialog. When no path comes back, the caller
    // does nothing.
    return save ? dialogs.SaveFile(window_.Window(), request) : dialogs.OpenFile(window_.Window(), request);
}

bool ProfilePanel::ConfirmDeletion(int slot)
{
    // A deleted profile's settings cannot be brought back: the user names it once more.
    const std::u16string message =
        UiText(AppText::DeleteProfileQuestion) + u"\n" + ProfileName(*settings_.Profiles().Profile(slot));
    CAttentionDlg question(window_.GetPlatform(), UiText(AppText::AttentionCaption), message, window_.Window());
    // With Cancel offered, only OK confirms; any other way of closing the dialog keeps the
    // profile.
    question.OfferCancel();
    return question.DoModal() == DialogResult::Ok;
}

} // namespace tarvik
