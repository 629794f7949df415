#pragma once

#include "platform/Accessible.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"
#include "platform/WindowHandler.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tarvik {

class CDlgBase;

// The base of every element inside a skinned dialog: no window of its own, a rectangle in the
// dialog's client area (device pixels, already scaled), painted into the dialog's back buffer,
// fed mouse calls by the dialog, and notifying the dialog by a message whose number is its id and
// whose lParam is the event code (ControlEvent).
class CControlBase {
public:
    // The dialog owns the control; `parent` outlives it.
    CControlBase(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, int visible, int enabled,
                 int locked);
    virtual ~CControlBase();
    CControlBase(const CControlBase&) = delete;
    CControlBase& operator=(const CControlBase&) = delete;

    virtual void Draw(Canvas& canvas, const Rect& paint) = 0;
    // Called when a popup closes while this control holds the press; no control reacts.
    virtual int ResetPress(int flag);
    virtual void SetRect(const Rect& rect);
    virtual Rect GetRect() const;
    // A different caption is stored and its rectangle repainted; an equal one changes nothing.
    virtual void SetText(const std::u16string& text);
    virtual std::u16string GetText() const;
    // A change repaints the control's rectangle; setting the state it already has does nothing.
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsVisible() const { return visible_; }
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    // Drawn and mouse-eligible only while both visible and enabled.
    [[nodiscard]] bool IsShown() const { return visible_ && enabled_; }
    // Mouse calls routed by the dialog; each returns whether the control's look changed.
    virtual bool OnMouseMove(unsigned flags, Point p);
    virtual bool OnLButtonDown(unsigned flags, Point p);
    virtual bool OnLButtonUp(unsigned flags, Point p);
    virtual bool OnRButtonUp(unsigned flags, Point p);
    virtual bool OnLButtonDblClk(unsigned flags, Point p);
    // Drops the control's pictures; afterwards it draws without them.
    virtual void ReleaseImages();

    // --- the keyboard and assistive technology
    // What the control is to a screen reader: static text unless a kind says otherwise.
    [[nodiscard]] virtual AccessibleRole Role() const;
    // Whether Tab stops at the control while the dialog routes the mouse to it: every kind that
    // acts on a click.
    [[nodiscard]] virtual bool TakesFocus() const;
    // The caption, or the name its creator gave a control that shows a picture instead.
    [[nodiscard]] virtual std::u16string AccessibleName() const;
    void SetAccessibleName(std::u16string name) { accessibleName_ = std::move(name); }
    // What the control shows besides its name (a chosen function, a level); none by default.
    [[nodiscard]] virtual std::u16string AccessibleValue() const;
    [[nodiscard]] virtual std::optional<AccessibleNumber> AccessibleNumeric() const;
    // Adds the control's checked, expanded and selected states.
    virtual void AddAccessibleStates(AccessibleStates& states) const;
    // Where a click does what a key asks of the focused control (an arrow, Home, End): the dialog
    // clicks there, so the key and the click are one path. Nothing for a key the control does not
    // use. Space and Return click the middle.
    [[nodiscard]] virtual std::optional<Point> KeyClickPoint(int virtualKey) const;
    // Where a right click or a double click made from the keyboard lands: the middle, or for a
    // list its selected row.
    [[nodiscard]] virtual Point ActionPoint() const;
    // Controls with the same non-zero group are choices of one setting (a radio group): the
    // arrows move the choice among them. 0: none.
    [[nodiscard]] virtual std::uint32_t ChoiceGroup() const;

    // Recreates the control's font with another height and face, in the UI character set.
    void SetFont(int height, const std::u16string& face);
    const FontSpec& Font() const { return font_; }

    unsigned Id() const { return id_; }
    // Paints, but ignores presses, releases and hover.
    int locked;
    // The dialog routes mouse calls only while this is non-zero.
    int mouse = 1;

protected:
    CDlgBase& Parent() const { return parent_; }
    // Sends the parent a notification now (the handler runs before this returns).
    MessageResult Notify(std::uint32_t message, WParam wParam, LParam lParam) const;
    // The event of the common convention: message = id, wParam 0.
    MessageResult NotifyEvent(int event) const;
    // A picture of the skins folder: "skins/exit_nr.png" and the like. Never null; a missing file
    // gives a null image that draws nothing.
    std::unique_ptr<Image> LoadSkin(const std::filesystem::path& relativeName) const;
    void InvalidateSelf() const;

    Rect rect_;
    std::u16string text_;

private:
    bool visible_;
    bool enabled_;
    CDlgBase& parent_;
    unsigned id_;
    FontSpec font_;
    std::u16string accessibleName_;
};

} // namespace tarvik
