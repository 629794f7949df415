#pragma once

#include "platform/Canvas.h"
#include "platform/WindowHost.h"
#include "ui/OwnedWindow.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupItem.h"
#include "ui/popups/PopupResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvik {

class CDlgBase;

// A drop-down menu: a topmost window owned by a dialog, opened beside the control that asked for
// it, holding a vertical list of rows. It tracks the hovered row and reports to its owner window by
// synchronous messages:
//   - a chosen row: the notify message, wParam = opener id, lParam = ResultParam(result);
//   - losing activation: the close message of its kind, wParam = opener id, lParam = kind;
//   - being asked to close: PopupMessage::Closing (0, 0), then its window is destroyed.
// Dismissal is the owner's business: on a choice or a lost activation the owner calls
// CDlgBase::ClosePopup for the popup's slot. The dialog owns the popup object (see CDlgBase).
class CWndPopup : public WindowHandler, public OwnedWindow {
public:
    ~CWndPopup() override;
    CWndPopup(const CWndPopup&) = delete;
    CWndPopup& operator=(const CWndPopup&) = delete;

    // Creates the popup's window at the screen rectangle (only its top-left corner counts: the
    // rows size the window), keeps the popup in the owner's slot (closing the popup the slot held),
    // adds its rows and shows it, active. Returns the popup; it stays valid while the slot holds it.
    static CWndPopup& Open(std::unique_ptr<CWndPopup> popup, int slot, const Rect& screenRect,
                           std::uint32_t notifyMessage, unsigned openerId);

    // Appends a row and lays the rows out again.
    void AddItem(const std::u16string& text, int separator, int code, int mark);
    // Paints the popup again.
    void Redraw();

    // Rows: background, then every row.
    virtual void DrawItems(Canvas& canvas, const Rect& client);
    // Adds the family's rows; runs when the window is created.
    virtual void InitItems();
    // Pointer calls in client coordinates; each returns whether the look changed.
    virtual bool OnItemMouseMove(int x, int y);
    virtual bool OnItemLButtonDown(int x, int y);
    // Reports the choice when the release is inside the hovered row.
    virtual bool OnItemLButtonUp(int x, int y);
    virtual bool OnItemRButtonUp(int x, int y);

    WindowId Window() const override { return window_; }
    int Kind() const { return kind_; }
    unsigned OpenerId() const { return openerId_; }
    std::uint32_t NotifyMessage() const { return notifyMessage_; }
    const std::vector<PopupItem>& Items() const { return items_; }
    // Index of the hovered row; -1 when none.
    int HoveredItem() const { return hovered_; }

    // --- WindowHandler
    void OnPaint(Canvas& canvas, const Rect& dirty) override;
    void OnMouseMove(unsigned flags, Point p) override;
    void OnMouseLeave() override;
    void OnMouseHover(Point p) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnRButtonUp(unsigned flags, Point p) override;
    void OnActivate(bool active) override;
    // Up and Down move the hover over the rows that can be chosen, Home and End to the first and
    // last; Return and Space choose the hovered row; Escape closes the popup as a click outside
    // does; the context-menu key right-clicks the hovered row.
    bool PreTranslateKeyDown(int virtualKey) override;
    // Every row that can be chosen is a menu item; the hovered one has the focus.
    std::vector<AccessibleElement> AccessibleElements() const override;
    void AccessibleActivate(int index) override;
    void AccessibleFocus(int index) override;
    void OnClose() override;
    void OnDestroy() override;

protected:
    // kind: one of PopupKind; it fixes the close message, the size of the rows and the result's
    // initial code bytes.
    CWndPopup(CDlgBase& owner, int kind);

    // Tells the owner window now; nothing when the owner's window is gone.
    MessageResult SendToOwner(std::uint32_t message, WParam wParam, LParam lParam) const;
    // Runs for the hovered row when the left button is released inside it: the common report.
    virtual void ChooseItem(int index);
    // The common report of a chosen row: FillResult, then the notify message with the result block.
    void ReportChoice(int index);
    // The release rule: with no hovered row nothing happens; a release outside the hovered row
    // only ends the hover (a change); inside it, choose(index) runs (no change).
    template <typename Choose>
    bool Release(int x, int y, Choose choose)
    {
        if (hovered_ < 0)
            return false;
        if (!InsideHovered({x, y})) {
            hovered_ = -1;
            return true;
        }
        choose(hovered_);
        return false;
    }
    // Fills the result for a chosen row: by default its text and the family's code bytes untouched.
    virtual void FillResult(int index);
    // Whether the point lies in the hovered row.
    bool InsideHovered(Point p) const;
    // A picture of the skins folder (never null; a missing file draws nothing).
    std::unique_ptr<Image> LoadSkin(const std::filesystem::path& relativeName) const;
    const FontSpec& Font() const { return font_; }
    // Draws a row's text in the popup's font, single line, vertically centred, word ellipsis.
    void DrawRowText(Canvas& canvas, const std::u16string& text, const Rect& area, ColorRef color,
                     unsigned alignment) const;

    const PopupFamily& family_;
    std::vector<PopupItem> items_;
    int hovered_ = -1;
    PopupResult result_;

private:
    void Create(const Rect& screenRect, std::uint32_t notifyMessage, unsigned openerId);
    // The indexes of the rows that can be chosen (no separators), top to bottom.
    std::vector<int> ChoosableItems() const;
    // Hovers row `index` of items_, repaints and tells assistive technology.
    void HoverItem(int index);
    void Layout();
    Point CursorInClient() const;
    bool Alive() const { return window_ != kNoWindow; }

    CDlgBase& owner_;
    WindowHost& host_;
    WindowId ownerWindow_ = kNoWindow;
    WindowId window_ = kNoWindow;
    bool mouseTracked_ = false;
    bool buttonDown_ = false;
    bool captured_ = false;
    FontSpec font_;
    int left_ = 0;
    int top_ = 0;
    std::uint32_t notifyMessage_ = 0;
    unsigned openerId_ = 0;
    int kind_;
};

} // namespace tarvik
