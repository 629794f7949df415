#pragma once

#include "platform/EditField.h"

namespace tarvik {

// An edit field that is only its state; tests type by setText().
class HeadlessEditField final : public EditField {
public:
    explicit HeadlessEditField(const Rect& r) : rect_(r) {}
    std::u16string text() const override { return text_; }
    void setText(const std::u16string& text) override { text_ = text.substr(0, std::size_t(maxLength_)); }
    void setMaxLength(int length) override { maxLength_ = length; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void setRect(const Rect& r) override { rect_ = r; }
    void setFocus() override { focused_ = true; }
    void selectAll() override {}

    const FontSpec& font() const { return font_; }
    const Rect& rect() const { return rect_; }
    bool focused() const { return focused_; }

private:
    std::u16string text_;
    int maxLength_ = 32767;
    FontSpec font_;
    Rect rect_;
    bool focused_ = false;
};

} // namespace tarvik
