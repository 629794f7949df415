#pragma once

#include "dialogs/CNoticeDlg.h"
#include "dialogs/macros/MacroFileCommands.h"
#include "dialogs/macros/MacroRecorder.h"
#include "dialogs/macros/MacroTreePanel.h"
#include "macros/MacroLibrary.h"
#include "platform/KeyboardHookSink.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace tarvik {

class CCheckButton;
class CComboButton;
class CImageShowList;
class CVScrollBar;
class EditField;
class MacroKey;
struct ProfileSettings;

// The macro manager: organises the process-wide macro library (folders and macros), records a
// macro from the keyboard capture, inserts, edits and deletes single actions, sets the loop option
// and repeat count, and exports and imports macros. It edits TheMacroLibrary() in place.
//
// However it closes (its close button, the desktop's close, the open-dialog table closing every
// dialog, the program quitting), recording stops and the library is written to the library file,
// once; LibrarySaved() tells the caller whether that worked. Escape and Enter close nothing.
class CMacroManagerDlg final : public CNoticeDlg, private KeyboardHookSink {
public:
    static constexpr Size kDesignSize{528, 365};

    // configFolder: where the library file is written. currentProfile: its buttons' macros may not be
    // deleted; it must outlive the dialog.
    CMacroManagerDlg(Platform& platform, WindowId owner, std::filesystem::path configFolder,
                     const ProfileSettings& currentProfile);
    ~CMacroManagerDlg() override;

    // After the window has closed: whether the library file was written then.
    [[nodiscard]] bool LibrarySaved() const { return librarySaved_; }
    bool Recording() const { return recording_; }
    // The macro at SelectedMacroLocation(); null when that is no macro.
    const MacroKey* CurrentMacro() const { return current_; }
    EditField* RepeatCountField() const { return repeatCount_.get(); }

    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnMouseWheel(int notches, Point p) override;
    void OnClose() override;
    void OnDestroy() override;

protected:
    void CreateControls(const Rect& client) override;

private:
    // Window and controls.
    void CreateLabels();
    void CreateButtons();
    void CreateLists();
    void CreateRepeatCountField();
    void Repaint();
    bool OnControl(unsigned id, WParam wParam, LParam lParam);
    void OnTreeEvent(WParam wParam, LParam lParam);
    void OnScroll(unsigned bar, WParam part, LParam event);
    // Takes the macro at SelectedMacroLocation() as the current one and brings the lists, their
    // scroll bars, the loop radios and the repeat-count field in step with it.
    void RefreshCurrentMacro();
    void SyncLoopRadios();
    void ShowRepeatCount(bool shown);
    void OnLoopTypeClicked(unsigned id);
    void OnRepeatCountEdited();
    // Every mouse-driven control but the record button and the insert menu takes the pointer or not.
    void SetControlsActive(bool active);
    // A modal dialog of the manager's own: its result, or cancel when the manager closed meanwhile.
    int RunNested(CDlgBase& dialog);
    int Notice(int text);
    // A question with OK and Cancel; true for OK while the manager is still open.
    bool Ask(int text);

    // Closing: stops recording and writes the library, once.
    void Finish();
    void CloseWindow();
    // Closes without the changes made since the manager opened, asking first when there are some.
    void CancelChanges();

    // Library items (the new-macro button, the macro tree menu).
    void OpenListMenu(Point clientPoint);
    void RunListCommand(int code);
    void NewItem(bool folder);
    void RenameItem();
    void DeleteItem();
    void ShowImported();

    // Actions of the current macro.
    void OpenInsertMenu();
    void ReleaseInsertMenu();
    void RunInsert(int code);
    void InsertStroke(std::uint8_t code, std::size_t at);
    void InsertDelay(std::size_t at);
    void InsertKey(std::size_t at);
    void EditAction();
    // Runs the key or delay editor on the action; true on OK.
    bool EditInDialog(MacroAction& action);
    void DeleteAction();
    // The place an inserted action goes: after the selected one, or at the end.
    std::size_t InsertionPoint() const;

    // Recording.
    void OnRecordClicked();
    void StartRecording();
    void StopRecording();
    void OnHookKey(int virtualKey, LParam event) override;

    std::filesystem::path configFolder_;
    const ProfileSettings& profile_;
    MacroFileCommands files_;
    // The library as it was when the manager opened: Cancel brings it back.
    MacroLibrary opened_;
    MacroRecorder recorder_;
    MacroKey* current_ = nullptr;
    bool recording_ = false;
    bool finished_ = false;
    bool librarySaved_ = false;
    std::optional<int> pendingInsert_;
    std::optional<int> pendingListCommand_;

    MacroTreePanel tree_;
    CImageShowList* actions_ = nullptr;
    CVScrollBar* actionBar_ = nullptr;
    CCheckButton* record_ = nullptr;
    CCheckButton* recordDelays_ = nullptr;
    CComboButton* insertMenu_ = nullptr;
    std::unique_ptr<EditField> repeatCount_;
};

} // namespace tarvik
