#pragma once

#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <string>

namespace tarvik {

// A native single-line text field placed on a window. It is destroyed with its owner object.
class EditField {
public:
    virtual ~EditField() = default;
    virtual std::u16string text() const = 0;
    virtual void setText(const std::u16string& text) = 0;
    // Longest text the user can enter, in UTF-16 code units.
    virtual void setMaxLength(int length) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setRect(const Rect& clientRect) = 0;
    virtual void setFocus() = 0;
    virtual void selectAll() = 0;
};

} // namespace tarvik
