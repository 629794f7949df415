#pragma once

#include "platform/EditField.h"

namespace tarvik {

// An edit field that is only its state; tests type into it with type().
class HeadlessEditField final : public EditField {
public:
    explicit HeadlessEditField(const Rect& r) : rect_(r) {}
    std::u16string text() const override { return text_; }
    void setText(const std::u16string& text) override { text_ = text.substr(0, std::size_t(maxLength_)); }
    void setMaxLength(int length) override { maxLength_ = length; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void setRect(const Rect& r) override { rect_ = r; }
    void setFocus() override { focused_ = true; }
    void clearFocus() override { focused_ = false; }
    void selectAll() override {}
    void setCentred(bool centred) override { centred_ = centred; }
    void setColours(ColorRef text, ColorRef background) override
    {
        textColour_ = text;
        backgroundColour_ = background;
    }
    void setOnEdited(std::function<void()> onEdited) override { onEdited_ = std::move(onEdited); }

    // What the user's typing or pasting does: the text is replaced (cut at the maximum length)
    // and the edit callback runs.
    void type(const std::u16string& text)
    {
        setText(text);
        if (onEdited_)
            onEdited_();
    }

    const FontSpec& font() const { return font_; }
    const Rect& rect() const { return rect_; }
    bool focused() const { return focused_; }
    bool centred() const { return centred_; }
    ColorRef textColour() const { return textColour_; }
    ColorRef backgroundColour() const { return backgroundColour_; }
    int maxLength() const { return maxLength_; }

private:
    std::u16string text_;
    int maxLength_ = 32767;
    FontSpec font_;
    Rect rect_;
    bool focused_ = false;
    bool centred_ = false;
    ColorRef textColour_ = 0x000000;
    ColorRef backgroundColour_ = 0xFFFFFF;
    std::function<void()> onEdited_;
};

} // namespace tarvik
