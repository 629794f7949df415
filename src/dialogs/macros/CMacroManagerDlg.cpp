/*
 * Runs the macro manager, which edits TheMacroLibrary in place: a tree of macros and folders, the
 * actions of the selected macro, loop options, a repeat count, key recording and an insert menu.
 * On opening, the library is copied into opened_ so that cancel can put it back after asking. Tree
 * clicks and most edits end in RefreshCurrentMacro, which works out current_ again from
 * SelectedMacroLocation and brings the action list, scroll bar, loop radios and repeat field into
 * line with it. Popup choices are stored and posted back to the window, so they run after the menu
 * has closed. Finish runs once and writes the library file, whichever way the window closes.
 */
#include "dialogs/macros/CMacroManagerDlg.h"

#include "buttons/ButtonConstants.h"
#include "dialogs/DialogIds.h"
#include "dialogs/TypedText.h"
#include "dialogs/macros/CActionKeyModifyDlg.h"
#include "dialogs/macros/CActionTimeModifyDlg.h"
#include "dialogs/macros/CMacroKeyOrFolderNameDlg.h"
#include "dialogs/macros/CMacroKeyRenameDlg.h"
#include "dialogs/macros/ListScrolling.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroEditing.h"
#include "dialogs/macros/MacroNotice.h"
#include "macros/MacroStores.h"
#include "platform/EditField.h"
#include "platform/VirtualKeys.h"
#include "settings/ProfileSettings.h"
#include "textfile/NumberText.h"
#include "ui/ControlEvents.h"
#include "ui/UiFonts.h"
#include "ui/UiScale.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CEditShowList.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CImageShowList.h"
#include "ui/controls/CRadioButton.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/CVScrollBar.h"
#include "ui/controls/MacroActionText.h"
#include "ui/controls/RadioGroups.h"
#include "ui/controls/SelectionWords.h"
#include "ui/popups/CComboActionInsertPopup.h"
#include "ui/popups/CMacroListPopup.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace tarvik {

namespace {

// Design rectangles.
constexpr Rect kTreePanel{24, 53, 169, 324};
constexpr Rect kActionPanel{189, 53, 334, 324};
constexpr Rect kActionList{190, 54, 333, 323};
constexpr Rect kActionBar{334, 53, 352, 324};
constexpr Rect kCloseButton{505, 3, 520, 18};
constexpr Rect kRecordButton{370, 53, 460, 71};
constexpr Rect kRecordDelaysBox{370, 86, 381, 97};
constexpr Rect kInsertMenuButton{370, 250, 487, 264};
// Shown only while the selected macro has the counted loop type; ShowRepeatCount moves it in and
// out.
constexpr Rect kRepeatCount{392, 190, 470, 210};
// The repeat-count field is hidden by moving it this far to the right, out of the window.
constexpr int kHiddenFieldShift = 1000;

// The labels of the right-hand column end at the frame's inner edge, not beyond the window.
constexpr int kLabelsRight = 518;

// A static label: its control id, design rectangle and text id.
struct Label {
    unsigned id;
    Rect rect;
    int text;
};
constexpr std::array kLabels{
    Label{MacroControlId::ActionCaption, {189, 35, 289, 52}, MacroText::ActionCaption},
    Label{MacroControlId::RecordDelaysLabel, {390, 84, kLabelsRight, 102}, MacroText::RecordDelays},
    Label{MacroControlId::LoopWhileHeldLabel, {390, 113, kLabelsRight, 130}, MacroText::LoopWhileHeld},
    Label{MacroControlId::LoopToggleLabel, {390, 141, kLabelsRight, 158}, MacroText::LoopToggle},
    Label{MacroControlId::LoopCountLabel, {390, 169, kLabelsRight, 186}, MacroText::LoopCount},
    Label{MacroControlId::ActionCaption, {370, 230, 470, 247}, MacroText::Insert},
};

struct PushButton {
    unsigned id;
    Rect rect;
    int text;
};
constexpr std::array kPushButtons{
    PushButton{MacroControlId::NewMacro, {24, 333, 89, 356}, MacroText::New},
    PushButton{MacroControlId::DeleteItem, {104, 333, 169, 356}, MacroText::Delete},
    PushButton{MacroControlId::EditAction, {189, 333, 254, 356}, MacroText::Edit},
    PushButton{MacroControlId::DeleteAction, {269, 333, 334, 356}, MacroText::Delete},
    PushButton{DialogControlId::Ok, {367, 333, 432, 356}, MacroText::OkButton},
    PushButton{DialogControlId::Cancel, {444, 333, 509, 356}, MacroText::CancelButton},
};

// The loop options in the order they are offered, with the loop type each stores.
struct LoopOption {
    unsigned id;
    Rect rect;
    std::uint8_t loopType;
    int name; // the text of its label, which a screen reader reads as its name
};
// Each option's loopType is the value stored in the macro's MacroKeyLoopType. SyncLoopRadios and
// OnLoopTypeClicked map between radio ids and these values through this table.
constexpr std::array kLoopOptions{
    LoopOption{MacroControlId::LoopWhileHeld, {368, 113, 383, 128}, 1, MacroText::LoopWhileHeld},
    LoopOption{MacroControlId::LoopToggle, {368, 141, 383, 156}, 4, MacroText::LoopToggle},
    LoopOption{MacroControlId::LoopCount, {368, 169, 383, 184}, 2, MacroText::LoopCount},
};
// Must equal the loopType of the LoopCount entry above. The repeat field, its clamping and the
// digits-only notice all depend on it.
constexpr std::uint8_t kCountedLoopType = 2;
// The repeat count is kept in 1..255, which fits the std::uint8_t MacroKeyLoopNum it is stored in.
constexpr int kMaxRepeatCount = 255;
constexpr int kMinRepeatCount = 1;

// True for a profile button assigned to a macro. DeleteItem uses it to refuse deleting a macro
// that a button still uses.
bool IsMacroButton(const ButtonAssignment& button) { return button.Value.type == FunctionType::kMacro; }

} // namespace

// opened_ is taken before any edit; it is the baseline that CancelChanges compares with and
// restores. files_ is given a way to read finished_.
CMacroManagerDlg::CMacroManagerDlg(Platform& platform, WindowId owner, std::filesystem::path configFolder,
                                   const ProfileSettings& currentProfile)
    : CNoticeDlg(platform, owner, kDesignSize, MacroSkin::ManagerFrame, true)
    , configFolder_(std::move(configFolder))
    , profile_(currentProfile)
    , files_(*this, [this] { return finished_; })
    , opened_(CopyOf(TheMacroLibrary()))
    , tree_(*this, kTreePanel)
{
}

CMacroManagerDlg::~CMacroManagerDlg() = default;

// --- Window and controls

void CMacroManagerDlg::CreateControls(const Rect&)
{
    // RefreshCurrentMacro uses actions_, actionBar_ and repeatCount_, so every control must exist
    // before it runs last.
    CreateLabels();
    CreateButtons();
    CreateLists();
    CreateRepeatCountField();
    RefreshCurrentMacro();
}

void CMacroManagerDlg::CreateLabels()
{
    for (const Label& label : kLabels)
        AddControl(0, std::make_unique<CStaticText>(*this, label.id, ScaledRect(label.rect), kNormalTextColor,
                                                    TextFormat::Left, Texts().Text(label.text)));
}

void CMacroManagerDlg::CreateButtons()
{
    AddButton(DialogControlId::Close, kCloseButton, DialogSkin::CloseNormal, DialogSkin::CloseHover, u"");

    // Record is a check button: checked while recording, with its text switching between the
    // record and stop-recording texts.
    record_ = AddControl(0, std::make_unique<CCheckButton>(*this, MacroControlId::Record, ScaledRect(kRecordButton),
                                                           Texts().Text(MacroText::Record), TextFormat::Center));
    record_->SetNormalImage(MacroSkin::RecordNormal);
    record_->SetHoverImage(MacroSkin::RecordNormal);
    record_->SetCheckedImage(MacroSkin::RecordOn);
    record_->SetTexts(Texts().Text(MacroText::Record), Texts().Text(MacroText::StopRecording));

    recordDelays_ = AddControl(0, std::make_unique<CCheckButton>(*this, MacroControlId::RecordDelays,
                                                                 ScaledRect(kRecordDelaysBox), u"",
                                                                 TextFormat::Center));
    recordDelays_->SetNormalImage(DialogSkin::CheckNormal);
    recordDelays_->SetHoverImage(DialogSkin::CheckHover);
    recordDelays_->SetCheckedImage(DialogSkin::CheckChecked);
    // Delays are recorded by default. OnHookKey reads this box on every captured key, so changing
    // it while recording takes effect at once.
    recordDelays_->SetChecked(true);
    recordDelays_->SetAccessibleName(Texts().Text(MacroText::RecordDelays));

    // The radios get only images and an accessible name. Their visible text is the separate labels
    // in kLabels.
    for (const LoopOption& option : kLoopOptions) {
        auto* radio = AddControl(0, std::make_unique<CRadioButton>(*this, option.id, ScaledRect(option.rect)));
        radio->SetNormalImage(MacroSkin::RadioNormal);
        radio->SetHoverImage(MacroSkin::RadioHover);
        radio->SetCheckedImage(MacroSkin::RadioOn);
        radio->SetAccessibleName(Texts().Text(option.name));
    }

    // This button reports through the InsertMenuClicked message, which OnMessage handles, not
    // through OnControl.
    insertMenu_ = AddControl(0, std::make_unique<CComboButton>(*this, MacroMessage::InsertMenuClicked,
                                                               MacroControlId::InsertMenu,
                                                               ScaledRect(kInsertMenuButton), u"", TextFormat::Center));
    insertMenu_->SetNormalImage(MacroSkin::ComboNormal);
    insertMenu_->SetHoverImage(MacroSkin::ComboHover);
    insertMenu_->SetAccessibleName(Texts().Text(MacroText::Insert));

    for (const PushButton& button : kPushButtons)
        AddButton(button.id, button.rect, DialogSkin::ButtonNormal, DialogSkin::ButtonHover,
                  Texts().Text(button.text));
}

void CMacroManagerDlg::CreateLists()
{
    tree_.Create();
    actions_ = AddControl(0, std::make_unique<CImageShowList>(*this, ScaledRect(kActionList)));
    actions_->SetAccessibleName(Texts().Text(MacroText::ActionCaption));
    actions_->SetDelayImage(MacroSkin::ActionDelay);
    actions_->SetReleaseImage(MacroSkin::ActionRelease);
    actions_->SetPressImage(MacroSkin::ActionPress);
    actionBar_ = AddControl(
        0, std::make_unique<CVScrollBar>(*this, MacroControlId::ActionScrollBar, ScaledRect(kActionBar)));
    actionBar_->LoadArrows();
}

void CMacroManagerDlg::CreateRepeatCountField()
{
    repeatCount_ = CreateEditField(ScaledRect(kRepeatCount));
    repeatCount_->SetFont(EditFieldFont(Texts().Font()));
    repeatCount_->SetCentred(true);
    repeatCount_->SetColors(kRepeatCountTextColor, kRepeatCountBackground);
    // Each edit clamps and stores the count at once, so no OK step is needed for it.
    repeatCount_->SetOnEdited([this] { OnRepeatCountEdited(); });
    // The notice opens after the key, from the queue, not inside the field's key handling.
    repeatCount_->SetCharacterHandler([this](char16_t c) {
        // The notice appears only for a counted macro, and the character is not blocked:
        // OnRepeatCountEdited reads just the leading digits.
        if ((c < u'0' || c > u'9') && current_ != nullptr && current_->MacroKeyLoopType == kCountedLoopType)
            Host().Post(Window(), DialogMessage::DigitsOnlyWarning, 0, 0);
    });
    // Starts hidden; RefreshCurrentMacro shows it when the selected macro has the counted loop
    // type.
    ShowRepeatCount(false);
}

void CMacroManagerDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    // The order sets the layering: frame, then tree, then the action panel's background, then the
    // controls on top.
    DrawFrame(canvas, client);
    tree_.Draw(canvas);
    canvas.FillRect(ScaledRect(kActionPanel), kMacroPanelColor);
    DrawControls(canvas, client);
}

void CMacroManagerDlg::Repaint()
{
    Host().InvalidateAll(Window());
}

MessageResult CMacroManagerDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case MacroMessage::InsertMenuClicked:
        if (lParam == ControlEvent::Click)
            OpenInsertMenu();
        return 0;
    case MacroMessage::InsertChosen:
        // The menu goes first; the command runs after it, from the queue.
        ClosePopup(kInsertMenuSlot);
        ReleaseInsertMenu();
        // When there is no result, nothing is queued and the menu just closes. Only the first code
        // of a result is used.
        if (const PopupResult* result = ResultOf(lParam)) {
            pendingInsert_ = result->codes[0];
            Host().Post(Window(), MacroMessage::RunPendingInsert, 0, 0);
        }
        return 0;
    case MacroMessage::InsertMenuClosed:
        ClosePopup(kInsertMenuSlot);
        ReleaseInsertMenu();
        return 0;
    case MacroMessage::ListCommandChosen:
        ClosePopup(kMacroListMenuSlot);
        if (const PopupResult* result = ResultOf(lParam)) {
            pendingListCommand_ = result->codes[0];
            Host().Post(Window(), MacroMessage::RunPendingListCommand, 0, 0);
        }
        return 0;
    // The list menu changes no selection of its own, but the area it covered is redrawn.
    case MacroMessage::ListMenuClosed:
        ClosePopup(kMacroListMenuSlot);
        Repaint();
        return 0;
    case MacroMessage::RunPendingInsert:
        // std::exchange empties the slot before the command runs, so a second post of the same
        // message finds nothing and never runs the code twice.
        if (const auto code = std::exchange(pendingInsert_, std::nullopt))
            RunInsert(*code);
        return 0;
    case MacroMessage::RunPendingListCommand:
        if (const auto code = std::exchange(pendingListCommand_, std::nullopt))
            RunListCommand(*code);
        return 0;
    case DialogMessage::DigitsOnlyWarning:
        Notice(DialogText::DigitsOnly);
        return 0;
    default:
        // Close, OK and cancel are the manager's own here: the base would end the dialog unsaved.
        OnControl(message, wParam, lParam);
        return 0;
    }
}

// Maps a control id and event to an action. Buttons act only on a click, while the tree and the
// scroll bars get every event. Returns false for ids it does not know.
bool CMacroManagerDlg::OnControl(unsigned id, WParam wParam, LParam lParam)
{
    const bool click = lParam == ControlEvent::Click;
    switch (id) {
    case DialogControlId::Close:
    // Close and OK both keep the changes, because CloseWindow saves the library through Finish.
    case DialogControlId::Ok:
        if (click)
            CloseWindow();
        return true;
    case DialogControlId::Cancel:
        // Cancel may ask before it restores the copy made on opening. When declined, the dialog
        // stays open.
        if (click)
            CancelChanges();
        return true;
    case MacroControlId::NewMacro:
        if (click)
            NewItem(false);
        return true;
    case MacroControlId::DeleteItem:
        if (click)
            DeleteItem();
        return true;
    case MacroControlId::EditAction:
        if (click)
            EditAction();
        return true;
    case MacroControlId::DeleteAction:
        if (click)
            DeleteAction();
        return true;
    case ControlId::TreeList:
        OnTreeEvent(wParam, lParam);
        return true;
    case ControlId::ActionList:
        // A double-click on an action opens its editor, just like the edit button.
        if (lParam == ControlEvent::DoubleClick)
            EditAction();
        return true;
    case MacroControlId::Record:
        if (click)
            OnRecordClicked();
        return true;
    case MacroControlId::TreeScrollBar:
    case MacroControlId::ActionScrollBar:
        OnScroll(id, wParam, lParam);
        return true;
    case MacroControlId::LoopWhileHeld:
    case MacroControlId::LoopToggle:
    case MacroControlId::LoopCount:
        if (click)
            OnLoopTypeClicked(id);
        return true;
    default:
        return false;
    }
}

void CMacroManagerDlg::OnTreeEvent(WParam wParam, LParam lParam)
{
    switch (lParam) {
    case ControlEvent::Click:
        // The list has moved SelectedMacroLocation() to the row pressed.
        RefreshCurrentMacro();
        Repaint();
        break;
    case ControlEvent::DoubleClick:
        // Brings the tree's selection into view before the action side is refreshed.
        tree_.List().EnsureVisible();
        RefreshCurrentMacro();
        Repaint();
        break;
    case ControlEvent::RightClick:
        RefreshCurrentMacro();
        Repaint();
        // For a right-click, wParam carries a pointer to the client point that was pressed. The
        // refresh comes first so that the menu matches the new selection.
        OpenListMenu(*reinterpret_cast<const Point*>(wParam));
        break;
    default:
        break;
    }
}

void CMacroManagerDlg::OnScroll(unsigned bar, WParam part, LParam event)
{
    const bool moved = bar == MacroControlId::TreeScrollBar ? tree_.ScrollByBar(event, part)
                                                            : ScrollListByBar(*actions_, *actionBar_, event, part);
    // Repaints only when a bar actually moved its list.
    if (moved)
        Repaint();
}

void CMacroManagerDlg::OnMouseWheel(int notches, Point p)
{
    // The tree is tried first. If it scrolled, the || skips the action list, which scrolls only
    // when the point lies over it.
    if (tree_.ScrollByWheel(notches, p)
        || (actions_->GetRect().Contains(p) && ScrollListBy(*actions_, *actionBar_, -notches)))
        Repaint();
}

bool CMacroManagerDlg::PreTranslateKeyDown(int virtualKey)
{
    // While recording, keys are only for the capture.
    if (recording_)
        return true;
    // Return and Escape are always kept from the default handling here, so neither ends the
    // manager by accident; OK, cancel and close are the only ways out.
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape
        || CNoticeDlg::PreTranslateKeyDown(virtualKey);
}

void CMacroManagerDlg::RefreshCurrentMacro()
{
    MacroItem* item = TheMacroLibrary().ItemAt(SelectedMacroLocation());
    // current_ becomes null when nothing is selected or the selection is a folder.
    MacroKey* macro = item != nullptr && !item->isFolder ? item->macro.get() : nullptr;
    // The list's scroll position and selection reset only when a different macro is shown; the
    // same macro keeps them.
    if (macro != current_) {
        current_ = macro;
        actions_->macro = macro;
        actions_->firstVisibleRow = 0;
        actions_->selectedRow = -1;
    }
    // A selection past the end is dropped. For example, with 5 rows and row 5 selected after a
    // delete, selectedRow becomes -1.
    if (actions_->selectedRow >= actions_->RowCount())
        actions_->selectedRow = -1;
    actions_->EnsureVisible();
    SyncScrollBar(*actions_, *actionBar_);
    tree_.KeepSelectionVisible();
    SyncLoopRadios();
    ShowRepeatCount(current_ != nullptr && current_->MacroKeyLoopType == kCountedLoopType);
}

void CMacroManagerDlg::SyncLoopRadios()
{
    // Clears group E first, so no radio is on when there is no macro or when its loop type matches
    // no option.
    RadioSelectionMask() &= ~kRadioGroupE;
    if (current_ == nullptr)
        return;
    for (const LoopOption& option : kLoopOptions) {
        if (option.loopType == current_->MacroKeyLoopType)
            SelectRadio(option.id);
    }
}

void CMacroManagerDlg::ShowRepeatCount(bool shown)
{
    const Rect place = ScaledRect(kRepeatCount);
    // Hiding moves the field kHiddenFieldShift scaled units to the right, out of the window,
    // rather than destroying it.
    repeatCount_->SetRect(shown ? place : place.Translated(Scaled(kHiddenFieldShift), 0));
    if (shown && current_ != nullptr)
        repeatCount_->SetText(DecimalText(current_->MacroKeyLoopNum));
}

void CMacroManagerDlg::OnLoopTypeClicked(unsigned id)
{
    if (current_ != nullptr) {
        for (const LoopOption& option : kLoopOptions) {
            if (option.id == id)
                current_->MacroKeyLoopType = option.loopType;
        }
        SyncLoopRadios();
    } else {
        // With no macro, the click is undone by clearing the whole group.
        RadioSelectionMask() &= ~kRadioGroupE;
    }
    ShowRepeatCount(id == MacroControlId::LoopCount);
    Repaint();
}

void CMacroManagerDlg::OnRepeatCountEdited()
{
    if (current_ == nullptr || current_->MacroKeyLoopType != kCountedLoopType)
        return;
    // A field without leading digits gives 0. The clamp then keeps the count in 1..255, and the
    // field is rewritten whenever the clamp changed the value. For example, an emptied field shows
    // 1 again and stores 1.
    const int typed = LeadingNumber(repeatCount_->Text(), kMaxRepeatCount + 1).value_or(0);
    const int count = std::clamp(typed, kMinRepeatCount, kMaxRepeatCount);
    if (count != typed)
        repeatCount_->SetText(DecimalText(count));
    current_->MacroKeyLoopNum = std::uint8_t(count);
}

// Turns off the mouse flag of every control in list 0 except record and the insert menu, so while
// recording only stopping and inserting stay usable. Focus leaves the repeat field so that typed
// keys go only to the capture.
void CMacroManagerDlg::SetControlsActive(bool active)
{
    for (const auto& control : List(0)) {
        if (control.get() != record_ && control.get() != insertMenu_)
            control->mouse = active ? 1 : 0;
    }
    if (!active)
        repeatCount_->ClearFocus();
}

int CMacroManagerDlg::RunNested(CDlgBase& dialog)
{
    const int result = dialog.DoModal();
    // Once finished_ is set, for example by Finish running during the nested loop, any result
    // counts as cancel, so callers do not edit a library that was already saved.
    return finished_ ? DialogResult::Cancel : result;
}

int CMacroManagerDlg::Notice(int text)
{
    const int result = ShowMacroNotice(*this, text);
    return finished_ ? DialogResult::Cancel : result;
}

// Likewise a yes given after the manager finished counts as no.
bool CMacroManagerDlg::Ask(int text) { return AskMacroQuestion(*this, text) && !finished_; }

// --- Closing

void CMacroManagerDlg::Finish()
{
    // Runs once, so a later OnDestroy after CloseWindow does nothing. The capture is stopped and
    // the selection reset before the file is written; librarySaved_ records whether the write
    // succeeded.
    if (finished_)
        return;
    finished_ = true;
    if (recording_) {
        GetPlatform().GetKeyboardHook().Stop();
        recording_ = false;
    }
    SelectedMacroLocation() = MacroItemLocation{};
    librarySaved_ = SaveMacroLibraryFile(configFolder_);
}

void CMacroManagerDlg::CloseWindow()
{
    // Finish must come before OnOK so the library is saved before the dialog ends.
    Finish();
    OnOK();
}

void CMacroManagerDlg::CancelChanges()
{
    // Asks only when the library differs from the copy made on opening; if nothing changed, cancel
    // just closes.
    if (!SameContent(TheMacroLibrary(), opened_)) {
        if (!Ask(MacroText::DiscardChanges))
            return;
        // The lists let go of the macros before they are replaced.
        current_ = nullptr;
        actions_->macro = nullptr;
        TheMacroLibrary() = std::move(opened_);
    }
    // Even after a cancel, Finish writes the library, which now holds the restored copy.
    CloseWindow();
}

void CMacroManagerDlg::OnClose() { CloseWindow(); }

void CMacroManagerDlg::OnDestroy()
{
    // Also when the program quits with the manager open: what the user did is kept.
    Finish();
    CNoticeDlg::OnDestroy();
}

// --- Library items

void CMacroManagerDlg::OpenListMenu(Point clientPoint)
{
    const MacroItem* item = TheMacroLibrary().ItemAt(SelectedMacroLocation());
    // The menu's entries depend on what is selected: nothing, a folder or a macro.
    const int selection = item == nullptr  ? MacroListSelection::Nothing
                          : item->isFolder ? MacroListSelection::Folder
                                           : MacroListSelection::Macro;
    // The popup is anchored at a 1x1 rectangle at the pressed point, in screen coordinates.
    const Point at = Host().ClientToScreen(Window(), clientPoint);
    CWndPopup::Open(std::make_unique<CMacroListPopup>(*this, MenuSkins(), selection), kMacroListMenuSlot,
                    Rect::FromXywh(at.x, at.y, 1, 1), MacroMessage::ListCommandChosen, ControlId::TreeList);
}

// Runs from the queue after the list menu has closed. After an import, ShowImported moves the
// tree's row to SelectedMacroLocation.
void CMacroManagerDlg::RunListCommand(int code)
{
    switch (code) {
    case ListCommand::NewMacro:
        NewItem(false);
        break;
    case ListCommand::NewFolder:
        NewItem(true);
        break;
    case ListCommand::ExportMacro:
        files_.ExportMacro();
        break;
    case ListCommand::ImportMacro:
        if (files_.ImportMacro())
            ShowImported();
        break;
    case ListCommand::Rename:
        RenameItem();
        break;
    case ListCommand::Delete:
        DeleteItem();
        break;
    case ListCommand::ImportAll:
        if (files_.ImportAll())
            ShowImported();
        break;
    case ListCommand::ExportAll:
        files_.ExportAll();
        break;
    default:
        break;
    }
}

void CMacroManagerDlg::NewItem(bool folder)
{
    CMacroKeyOrFolderNameDlg nameDialog(GetPlatform(), Window(),
                                        folder ? CMacroKeyOrFolderNameDlg::Form::Folder
                                               : CMacroKeyOrFolderNameDlg::Form::Macro);
    // Refusals come in order: a cancelled dialog, an empty name, then a clash that the library
    // reports.
    if (RunNested(nameDialog) != DialogResult::Ok)
        return;
    if (nameDialog.Name().empty()) {
        Notice(MacroText::NameEmpty);
        return;
    }
    MacroLibrary& library = TheMacroLibrary();
    // The parent location is saved before the add because the row is looked up afterwards from
    // SelectedMacroLocation. If the parent is a folder, it is opened so the new row can appear in
    // the tree.
    const MacroItemLocation parent = SelectedMacroLocation();
    const AddResult added = folder ? library.AddFolder(nameDialog.Name(), SelectedMacroLocation())
                                   : library.AddMacro(nameDialog.Name(), SelectedMacroLocation());
    if (added == AddResult::NameClash) {
        Notice(MacroText::NameTaken);
        return;
    }
    // Results other than Added and NameClash change nothing, but the view is still refreshed.
    if (added == AddResult::Added) {
        if (MacroItem* selected = library.ItemAt(parent); selected != nullptr && selected->isFolder)
            selected->isOpen = true;
        tree_.List().selectedRow = library.RowOfLocation(SelectedMacroLocation());
    }
    RefreshCurrentMacro();
    Repaint();
}

void CMacroManagerDlg::RenameItem()
{
    const MacroItemLocation location = SelectedMacroLocation();
    MacroItem* item = TheMacroLibrary().ItemAt(location);
    // With nothing selected, the dialog still opens with an empty name.
    CMacroKeyRenameDlg renameDialog(GetPlatform(), Window(), item != nullptr ? item->name : std::u16string{});
    if (RunNested(renameDialog) != DialogResult::Ok)
        return;
    const std::u16string& name = renameDialog.NewName();
    if (name.empty()) {
        Notice(MacroText::NameEmpty);
        return;
    }
    // An unchanged name never reaches this check: the rename dialog ends with cancel for it, so
    // NameExists never sees the item clash with itself.
    if (TheMacroLibrary().NameExists(name, location.stage, location.stage0Index, location.stage1Index)) {
        Notice(MacroText::NameTaken);
        return;
    }
    // The empty and taken checks come before this one, so with nothing selected a notice may still
    // appear, and then nothing changes.
    if (item == nullptr)
        return;
    item->name = name;
    // The macro carries its item's name, as reading the library file gives it.
    if (item->macro)
        item->macro->name = name;
    Repaint();
}

void CMacroManagerDlg::DeleteItem()
{
    const MacroItemLocation location = SelectedMacroLocation();
    if (TheMacroLibrary().ItemAt(location) == nullptr) {
        Notice(MacroText::NothingToDelete);
        return;
    }
    // The question comes before the in-use check, so a refusal can follow a yes.
    if (!Ask(MacroText::DeleteQuestion))
        return;
    for (const ButtonAssignment& button : profile_.buttons) {
        // The subtree test means that deleting a folder is refused when any macro inside it is
        // assigned to a profile button.
        if (IsMacroButton(button) && TheMacroLibrary().SubtreeContainsMacro(button.MacroKeyIndex, location)) {
            Notice(MacroText::MacroInUse);
            return;
        }
    }
    // The lists let go of the macro before it goes.
    current_ = nullptr;
    actions_->macro = nullptr;
    TheMacroLibrary().RemoveItem(location);
    // The selection is cleared both as a library location and as a tree row.
    SelectedMacroLocation() = MacroItemLocation{};
    tree_.List().selectedRow = -1;
    RefreshCurrentMacro();
    Repaint();
}

void CMacroManagerDlg::ShowImported()
{
    tree_.List().selectedRow = TheMacroLibrary().RowOfLocation(SelectedMacroLocation());
    RefreshCurrentMacro();
    Repaint();
}

// --- Actions

void CMacroManagerDlg::OpenInsertMenu()
{
    // Any open insert menu is closed first. The button is drawn open until InsertChosen or
    // InsertMenuClosed releases it.
    ClosePopup(kInsertMenuSlot);
    insertMenu_->SetOpen(true);
    InvalidateRect(insertMenu_->GetRect());
    const Rect opener = insertMenu_->GetRect();
    const Point below = Host().ClientToScreen(Window(), {opener.left, opener.bottom});
    CWndPopup::Open(std::make_unique<CComboActionInsertPopup>(*this, MenuSkins()), kInsertMenuSlot,
                    Rect::FromXywh(below.x, below.y, 1, 1), MacroMessage::InsertChosen, MacroControlId::InsertMenu);
}

void CMacroManagerDlg::ReleaseInsertMenu()
{
    insertMenu_->SetOpen(false);
    InvalidateRect(insertMenu_->GetRect());
}

// Needs a non-null current_. The insert goes after the selected row, or at the end when nothing is
// selected, and min guards against a selection past the end. For example, with 6 actions: row 2
// selected gives 3, row 9 gives 6, and no selection gives 6.
std::size_t CMacroManagerDlg::InsertionPoint() const
{
    const std::size_t count = current_->MacroActionNum();
    return actions_->selectedRow >= 0 ? std::min(std::size_t(actions_->selectedRow) + 1, count) : count;
}

void CMacroManagerDlg::RunInsert(int code)
{
    if (current_ == nullptr) {
        Notice(MacroText::InsertWithoutMacro);
        return;
    }
    // The editors capture keys themselves; recording goes on afterwards.
    const bool pausedRecording = recording_;
    if (pausedRecording)
        GetPlatform().GetKeyboardHook().Stop();
    const std::size_t at = InsertionPoint();
    switch (code) {
    case InsertCode::LeftClick:
        InsertStroke(MacroKeyCode::kLeftButton, at);
        break;
    case InsertCode::RightClick:
        InsertStroke(MacroKeyCode::kRightButton, at);
        break;
    case InsertCode::MiddleClick:
        InsertStroke(MacroKeyCode::kMiddleButton, at);
        break;
    case InsertCode::Delay:
        InsertDelay(at);
        break;
    case InsertCode::Key:
        InsertKey(at);
        break;
    default:
        break;
    }
    // Restarted only while recording_ still holds; Finish clears it if the manager finished while
    // the editor was open.
    if (pausedRecording && recording_)
        (void)GetPlatform().GetKeyboardHook().Start(Window(), *this);
    RefreshCurrentMacro();
    // Scrolls to the end whenever the list overflows, even after an insert in the middle.
    if (current_ != nullptr && actions_->RowCount() > actions_->VisibleRowCount())
        ScrollListToEnd(*actions_, *actionBar_);
    Repaint();
}

void CMacroManagerDlg::InsertStroke(std::uint8_t code, std::size_t at)
{
    // Stroke yields three actions. If they don't fit, the macro stays unchanged and a notice is
    // shown.
    if (!InsertActions(*current_, at, Stroke(code))) {
        Notice(MacroText::MacroFull);
        return;
    }
    // Selects the third inserted action: for example, inserting at 4 selects row 6.
    actions_->selectedRow = int(at + 2);
}

void CMacroManagerDlg::InsertDelay(std::size_t at)
{
    // Right after a delay, that delay is edited instead of adding another.
    if (at > 0 && IsDelayAction(current_->Action(at - 1))) {
        MacroAction delay = current_->Action(at - 1);
        if (EditInDialog(delay))
            (void)current_->SetAction(at - 1, delay);
        return;
    }
    // Room is checked before the editor opens, so a full macro shows a notice without opening an
    // editor.
    if (!HasRoomFor(*current_, 1, 0)) {
        Notice(MacroText::MacroFull);
        return;
    }
    // The editor starts at kInsertedDelayMs. Cancelling it inserts nothing; on success the new
    // delay itself is selected.
    MacroAction delay = DelayAction(kInsertedDelayMs);
    if (EditInDialog(delay) && InsertActions(*current_, at, std::array{delay}))
        actions_->selectedRow = int(at);
}

void CMacroManagerDlg::InsertKey(std::size_t at)
{
    // A letter-A stroke only seeds the editor; room is checked for all three actions before it
    // opens.
    const std::array<MacroAction, 3> stroke = Stroke(VirtualKey::LetterA);
    if (!HasRoomFor(*current_, stroke.size(), 2)) {
        Notice(MacroText::MacroFull);
        return;
    }
    MacroAction press = stroke[0];
    if (!EditInDialog(press))
        return;
    // Only the press is edited. The last action is rebuilt from the chosen key so that press and
    // end agree, and the middle action is kept from the stroke.
    const std::array<MacroAction, 3> chosen{press, stroke[1], KeyAction(press.bytes[0], true)};
    if (InsertActions(*current_, at, chosen))
        actions_->selectedRow = int(at + 2);
}

bool CMacroManagerDlg::EditInDialog(MacroAction& action)
{
    // Delays get the typed-milliseconds editor and every other action gets the key-capture editor.
    // Both change the action only on OK.
    if (IsDelayAction(action)) {
        CActionTimeModifyDlg editor(GetPlatform(), Window(), action);
        return RunNested(editor) == DialogResult::Ok;
    }
    CActionKeyModifyDlg editor(GetPlatform(), Window(), action);
    return RunNested(editor) == DialogResult::Ok;
}

void CMacroManagerDlg::EditAction()
{
    const int selected = actions_->selectedRow;
    // With no macro, no selection or a row past the end, no editor opens.
    if (current_ == nullptr || selected < 0 || selected >= actions_->RowCount())
        return;
    MacroAction action = current_->Action(std::size_t(selected));
    // Mouse actions have no editor.
    if (IsMacroMouseAction(action.bytes[0]))
        return;
    if (EditInDialog(action) && current_ != nullptr) {
        if (IsDelayAction(action))
            (void)current_->SetAction(std::size_t(selected), action);
        else // the key's release (or press) changes with it: the mouse never keeps a key held
            (void)ChangeKey(*current_, std::size_t(selected), action.bytes[0]);
    }
    // Repaints even when the editor was cancelled.
    Repaint();
}

void CMacroManagerDlg::DeleteAction()
{
    if (current_ == nullptr || actions_->selectedRow < 0)
        return;
    // The tarvik:: qualifier calls the free function, not this member of the same name. Its result
    // becomes the selection, which RefreshCurrentMacro drops if it lies past the end.
    actions_->selectedRow = tarvik::DeleteAction(*current_, actions_->selectedRow);
    RefreshCurrentMacro();
    Repaint();
}

// --- Recording

void CMacroManagerDlg::OnRecordClicked()
{
    // The check button has already toggled, so its state says whether to start or stop.
    if (record_->IsChecked())
        StartRecording();
    else
        StopRecording();
}

void CMacroManagerDlg::StartRecording()
{
    // Without a macro, the button is unchecked again and a notice explains why.
    if (current_ == nullptr) {
        record_->SetChecked(false);
        InvalidateRect(record_->GetRect());
        Notice(MacroText::NoMacroSelected);
        return;
    }
    // Whether a capture started is not reported: without one nothing is recorded.
    (void)GetPlatform().GetKeyboardHook().Start(Window(), *this);
    recording_ = true;
    recorder_.Start(*current_);
    // Recording starts with no selection and the list at its top, and every other control except
    // stop and insert loses mouse input.
    actions_->selectedRow = -1;
    actions_->firstVisibleRow = 0;
    SyncScrollBar(*actions_, *actionBar_);
    SetControlsActive(false);
    Repaint();
}

void CMacroManagerDlg::StopRecording()
{
    // Also reached when the macro fills up during recording. The file is written at once as well
    // as on close.
    GetPlatform().GetKeyboardHook().Stop();
    recording_ = false;
    record_->SetChecked(false);
    SetControlsActive(true);
    // A failure here is reported when the window closes, which writes the file again.
    (void)SaveMacroLibraryFile(configFolder_);
    Repaint();
}

void CMacroManagerDlg::OnHookKey(int virtualKey, LParam event)
{
    if (!recording_ || current_ == nullptr)
        return;
    // Each captured key goes to the recorder together with the delays box's current state.
    switch (recorder_.OnKeyEvent(*current_, WParam(virtualKey), event, recordDelays_->IsChecked())) {
    case MacroRecorder::Outcome::Ignored:
        break;
    case MacroRecorder::Outcome::Recorded:
        // After a recorded key, the list follows its end, and only the list and its bar are
        // redrawn.
        ScrollListToEnd(*actions_, *actionBar_);
        InvalidateRect(actions_->GetRect());
        InvalidateRect(actionBar_->GetRect());
        break;
    case MacroRecorder::Outcome::Full:
        // Recording stops before the notice opens, so no key goes to the capture while the notice
        // is up.
        StopRecording();
        Notice(MacroText::RecordingFull);
        break;
    }
}

} // namespace tarvik
