#pragma once

#include "platform/EditField.h"
#include "platform/Platform.h"
#include "settings/UiTextTable.h"
#include "ui/CControlBase.h"
#include "ui/OwnedWindow.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvik {

// The base of every skinned window that is not a popup. Everything the user sees is painted by the
// dialog itself into the back buffer the host hands it; interactive elements are window-less
// controls kept in seven ordered lists (0: always part of the window; 1..6: groups a subclass shows
// and hides together). The dialog routes the mouse to them, keeps the frame picture, and ends with
// OK (control 2010) or cancel (2004 close, 2011 cancel).
class CDlgBase : public WindowHandler {
public:
    static constexpr int kListCount = 7;
    // One slot per popup family; which family uses which slot is the opener's choice.
    static constexpr int kPopupSlotCount = 11;
    static constexpr int kDefaultWindowWidth = 2254;
    static constexpr int kDefaultWindowHeight = 1480;
    static constexpr ColorRef kDefaultAverageFrameColor = 0xEFE2BA;

    // owner: the window the dialog is centred over and modal to; none for a top-level dialog.
    // texts: the language the dialog speaks (its controls take their font from it); it must
    // outlive the dialog.
    CDlgBase(Platform& platform, WindowId owner, const UiTextTable& texts);
    // Deletes the controls, list 0 first, each list in order. The window must be gone: owners
    // destroy it first (DestroyWindow, DialogPtr); the host reports one still there.
    ~CDlgBase() override;
    CDlgBase(const CDlgBase&) = delete;
    CDlgBase& operator=(const CDlgBase&) = delete;

    // Creates the window, runs OnInitDialog and the modal loop; returns how it ended (DialogResult).
    int DoModal();
    // Creates the window and runs OnInitDialog; the dialog stays until it ends or is destroyed.
    void CreateModeless();
    // Ends a modal run with the result; a modeless dialog is hidden.
    void EndDialog(int result);
    // Destroys the window if it exists. Owners call it (DialogPtr does) before the dialog is
    // deleted, while every class of the dialog can still take part in the teardown.
    void DestroyWindow();

    // Sizes the window to windowWidth × windowHeight, calls InitUI with the client rectangle, puts
    // the window where WindowPlacement says and shows it. Subclasses call it first and add their
    // own steps.
    virtual bool OnInitDialog();
    // Where the window goes when it is first shown (screen coordinates, windowWidth ×
    // windowHeight): centred over its owner, or over the work area when it has none.
    virtual Rect WindowPlacement() const;
    // Paints the whole client area, ending with DrawControls.
    virtual void DrawWindow(Canvas& canvas, const Rect& client) = 0;
    // Paints every visible and enabled control that meets the paint rectangle, list 0 to 6.
    virtual void DrawControls(Canvas& canvas, const Rect& paint);
    // Readies the controls for the client rectangle at each showing: the first call creates them
    // (CreateControls), later ones leave them as they are.
    virtual void InitUI(const Rect& client);
    // Whether a click on the control changes more than the control itself (a tab, a section
    // header), so the whole window is repainted after its release instead of its rectangle.
    virtual bool RepaintsWindowAfterClick(unsigned id) const;
    // The shared OK and cancel handlers: release every control's images, end the dialog.
    virtual void OnOK();
    virtual void OnCancel();

    // The first control with the id, list 0 to 6, each from its start; null when none.
    CControlBase* FindControl(unsigned id) const;
    // The same, when it is a control of the given class; null otherwise.
    template <typename Control>
    Control* FindControlAs(unsigned id) const
    {
        return dynamic_cast<Control*>(FindControl(id));
    }
    void ReleaseAllImages();
    // Appends an owned control to a list (0..6) and returns it.
    template <typename Control>
    Control* AddControl(int list, std::unique_ptr<Control> control)
    {
        Control* raw = control.get();
        lists_.at(std::size_t(list)).push_back(std::move(control));
        return raw;
    }
    const std::vector<std::unique_ptr<CControlBase>>& List(int list) const { return lists_.at(std::size_t(list)); }
    // Sets the visible flag of every control of a list.
    void ShowList(int list, int visible);

    // Prepares the canvas from a frame bitmap (see the frame inset rule) and the average colour.
    void SetFrameImage(const Image& frame);
    // Loads a bitmap resource or a bitmap file as the frame; false when it did not load (the frame
    // stays as it was).
    bool LoadFrameFromResource(int resource);
    bool LoadFrameFromFile(const std::filesystem::path& path);

    // Popups. The dialog owns every popup it opened until the popup's window is gone (a closed
    // popup is deleted when the next one opens or when the dialog goes); a slot only names the
    // popup showing in it and is emptied as soon as that popup's window is destroyed, so it never
    // points at a deleted popup. Destroying the dialog's window destroys its popups' windows.

    // Keeps a popup whose window is about to be created in the slot (0..10), closing the popup the
    // slot held. Used by CWndPopup::Open.
    void AdoptPopup(int slot, std::unique_ptr<OwnedWindow> popup);
    // If the slot holds a popup: a pressed control that is not the hot one has its press reset
    // and is forgotten; the popup's window is asked to close (posted); the slot is emptied.
    void ClosePopup(int slot);
    // The popup in the slot; null when none.
    OwnedWindow* Popup(int slot) const { return popupSlots_.at(std::size_t(slot)); }
    // Told by a popup whose window is being destroyed: no slot names it any more.
    void ForgetPopup(OwnedWindow& popup);

    Platform& GetPlatform() const { return platform_; }
    const UiTextTable& Texts() const { return texts_; }
    WindowHost& Host() const { return platform_.Host(); }
    WindowId Window() const { return window_; }
    WindowId Owner() const { return owner_; }
    // The skins folder's picture at a relative name.
    std::filesystem::path SkinPath(const std::filesystem::path& relativeName) const;
    void InvalidateRect(const Rect& r) const;

    // --- WindowHandler: painting, the mouse routing and the shared OK/cancel ids
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void OnPaint(Canvas& canvas, const Rect& dirty) override;
    void OnMouseMove(unsigned flags, Point p) override;
    void OnMouseLeave() override;
    void OnMouseHover(Point p) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnRButtonUp(unsigned flags, Point p) override;
    void OnClose() override;
    void OnDestroy() override;

    // --- the keyboard and assistive technology
    // Tab and Shift+Tab move the keyboard focus through the controls that take it, in reading
    // order; Space and Return click the focused control, the context-menu key right-clicks it and
    // F2 double-clicks it; other keys go to the focused control (arrows, Home, End). Subclasses with keys of their own (Return and Escape mostly) call it for
    // the others. While an edit field has the focus, its keys are its own. The first key shows the
    // focus mark, which pointer users never see.
    bool PreTranslateKeyDown(int virtualKey) override;
    [[nodiscard]] CControlBase* FocusedControl() const { return focused_; }
    // Creates a native edit field at the client rectangle; Tab stops at it as at a control, and
    // while it has the focus the keys are the field's. The field must live as long as the dialog.
    [[nodiscard]] std::unique_ptr<EditField> CreateEditField(const Rect& clientRect);
    [[nodiscard]] bool FocusMarkShown() const { return keyboardUsed_; }
    // The controls a screen reader lists (shown and enabled ones with a name, and every one that
    // takes the focus), in reading order; `AccessibleElements()` describes them in this order.
    [[nodiscard]] std::vector<CControlBase*> ReadingOrder() const;
    [[nodiscard]] std::vector<AccessibleElement> AccessibleElements() const override;
    void AccessibleActivate(int index) override;
    void AccessibleFocus(int index) override;
    // Tells assistive technology that the control changed; nothing when it is not listed.
    void AnnounceChange(const CControlBase& control, AccessibleChange change) const;

    // The hot control (under the pointer) and the pressed one; null when none.
    CControlBase* HotControl() const { return hot_; }
    CControlBase* PressedControl() const { return pressed_; }
    Point LastPointerPosition() const { return lastPointer_; }

protected:
    int windowWidth = kDefaultWindowWidth;
    int windowHeight = kDefaultWindowHeight;
    ColorRef averageFrameColor = kDefaultAverageFrameColor;
    int frameWidth = 100;
    int frameHeight = 100;
    int frameInset = 0;
    // The frame prepared at the UI scale; null until SetFrameImage ran.
    std::unique_ptr<Canvas> canvas;
    // Set by InitUI before it runs CreateControls, so a second call creates nothing.
    bool controlsCreated = false;
    // The title the desktop shows for the window.
    std::u16string windowTitle = u"Gaming Mouse";

    // Creates the window's controls for the client rectangle; InitUI runs it once, the first time.
    virtual void CreateControls(const Rect& client);
    // Reading order is column by column, each top to bottom; the column of a control's rectangle.
    // One column by default.
    [[nodiscard]] virtual int ReadingColumn(const Rect& rect) const;
    // Makes the control the focused one: the mark moves and assistive technology hears of it.
    void SetFocusedControl(CControlBase* control);

private:
    void CreateWindow();
    // A place Tab stops at: a control that takes the focus, or an edit field.
    struct FocusStop {
        CControlBase* control = nullptr;
        EditField* field = nullptr;
        Rect rect;
    };
    // The stops in reading order.
    [[nodiscard]] std::vector<FocusStop> FocusStops() const;
    [[nodiscard]] EditField* FocusedField() const;
    // Moves the focus `step` (+1 or -1) places among the stops, wrapping around.
    void MoveFocus(int step);
    // Does with the control what a left click in its middle does.
    void ClickControl(CControlBase& control);
    // A left click, a right click and a double click at the client point, as the pointer would
    // make them.
    void ClickAt(Point p);
    void RightClickAt(Point p);
    void DoubleClickAt(Point p);
    // An arrow on a choice of a group (a radio button) focuses and chooses the next or previous
    // one; false for other keys and controls.
    bool MoveChoice(int virtualKey);
    [[nodiscard]] bool TakesFocusNow(const CControlBase& control) const;
    // Whether a rectangle comes before another in reading order.
    [[nodiscard]] bool ReadsBefore(const Rect& a, const Rect& b) const;
    [[nodiscard]] Rect FocusMarkRect(const CControlBase& control) const;
    // A loaded frame picture: its size becomes the frame size and the canvas is prepared from it.
    bool TakeFrame(const Image& frame);
    bool Eligible(const CControlBase& control) const;

    Platform& platform_;
    const UiTextTable& texts_;
    WindowId owner_;
    WindowId window_ = kNoWindow;
    bool modal_ = false;
    std::array<std::vector<std::unique_ptr<CControlBase>>, kListCount> lists_;
    bool mouseTracked_ = false;
    bool buttonDown_ = false;
    Rect pressedRect_{-1, -1, -1, -1};
    bool captured_ = false;
    Point lastPointer_{-1, -1};
    // The part of the window being painted, while a paint runs.
    std::optional<Rect> paintRect_;
    CControlBase* hot_ = nullptr;
    CControlBase* pressed_ = nullptr;
    CControlBase* focused_ = nullptr;
    bool keyboardUsed_ = false;
    std::vector<std::pair<EditField*, Rect>> editFields_;
    std::array<OwnedWindow*, kPopupSlotCount> popupSlots_{};
    // Popups whose windows exist (or are being created), and those whose windows are gone.
    std::vector<std::unique_ptr<OwnedWindow>> openPopups_;
    std::vector<std::unique_ptr<OwnedWindow>> closedPopups_;
};

} // namespace tarvik
