#pragma once

#include "core/ColorRef.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace tarvik {

// A native single-line edit field placed on a window: black text on white, as the dialogs ask of
// every field they own, unless setColors says otherwise. It is destroyed with its owner object.
class EditField {
public:
    // Told each printable character the user types, before the field takes it; it cannot refuse
    // the character. Pasted text and control keys (backspace, Ctrl+V) are not characters here.
    using CharacterHandler = std::function<void(char16_t)>;

    virtual ~EditField() = default;
    virtual std::u16string Text() const = 0;
    // Replaces the text and puts the caret at its end; the edit callback does not run.
    virtual void SetText(const std::u16string& text) = 0;
    // Longest text the user can enter, in UTF-16 code units.
    virtual void SetMaxLength(int length) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual void SetRect(const Rect& clientRect) = 0;
    // The text is centred horizontally instead of starting at the left.
    virtual void SetCentred(bool centred) = 0;
    virtual void SetFocus() = 0;
    // Gives the keyboard focus back to the window.
    virtual void ClearFocus() = 0;
    // Whether the field has the keyboard focus (given by setFocus or by a click into it).
    [[nodiscard]] virtual bool HasFocus() const = 0;
    virtual void SelectAll() = 0;
    virtual void SetColors(ColorRef text, ColorRef background) = 0;
    virtual void SetCharacterHandler(CharacterHandler handler) = 0;
    // Runs each time the user changed the text (typing, pasting, deleting), after the change; never
    // for setText.
    virtual void SetOnEdited(std::function<void()> onEdited) = 0;
};

} // namespace tarvik
