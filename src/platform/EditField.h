#pragma once

#include "platform/Canvas.h"
#include "core/ColorRef.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace tarvik {

// A native single-line edit field placed on a window. It is destroyed with its owner object.
class EditField {
public:
    virtual ~EditField() = default;
    virtual std::u16string text() const = 0;
    // Replaces the text and puts the caret at its end; the edit callback does not run.
    virtual void setText(const std::u16string& text) = 0;
    // Longest text the user can enter, in UTF-16 code units.
    virtual void setMaxLength(int length) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setRect(const Rect& clientRect) = 0;
    virtual void setFocus() = 0;
    // Gives the keyboard focus back to the window.
    virtual void clearFocus() = 0;
    virtual void selectAll() = 0;
    // Centres the text instead of aligning it left.
    virtual void setCentred(bool centred) = 0;
    virtual void setColours(ColorRef text, ColorRef background) = 0;
    // Runs on the user-interface thread each time the user changed the text (typing, pasting,
    // deleting), never for setText.
    virtual void setOnEdited(std::function<void()> onEdited) = 0;
};

} // namespace tarvik
