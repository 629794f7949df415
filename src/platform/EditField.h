#pragma once

#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace tarvik {

// A native single-line edit field placed on a window: black text on white, as the dialogs ask of
// every field they own. It is destroyed with its owner object.
class EditField {
public:
    // Told each printable character the user types, before the field takes it; it cannot refuse
    // the character. Pasted text and control keys (backspace, Ctrl+V) are not characters here.
    using CharacterHandler = std::function<void(char16_t)>;

    virtual ~EditField() = default;
    virtual std::u16string text() const = 0;
    virtual void setText(const std::u16string& text) = 0;
    // Longest text the user can enter, in UTF-16 code units.
    virtual void setMaxLength(int length) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setRect(const Rect& clientRect) = 0;
    // The text is centred horizontally instead of starting at the left.
    virtual void setCentred(bool centred) = 0;
    virtual void setFocus() = 0;
    virtual void selectAll() = 0;
    virtual void setCharacterHandler(CharacterHandler handler) = 0;
};

} // namespace tarvik
