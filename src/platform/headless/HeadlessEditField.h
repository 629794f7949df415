#pragma once

#include "platform/EditField.h"
#include "platform/WindowHost.h"

#include <string_view>
#include <vector>

namespace tarvik {

class HeadlessEditField;

// The edit fields that exist, by window, so a test can find and type into the fields a dialog made.
class HeadlessEditFieldRegistry {
public:
    void Add(WindowId window, HeadlessEditField& field) { fields_.push_back({window, &field}); }
    void Remove(const HeadlessEditField& field);
    // The fields on the window, oldest first.
    std::vector<HeadlessEditField*> FieldsOn(WindowId window) const;

private:
    struct Entry {
        WindowId window;
        HeadlessEditField* field;
    };
    std::vector<Entry> fields_;
};

// An edit field that is only its state. Tests type with Type() (the characters go through the
// character handler, as keys would) and paste with Paste() or Replace(); these run the edit callback
// as the user's changes do, SetText() does not.
class HeadlessEditField final : public EditField {
public:
    HeadlessEditField(HeadlessEditFieldRegistry& registry, WindowId window, const Rect& r);
    ~HeadlessEditField() override;
    HeadlessEditField(const HeadlessEditField&) = delete;
    HeadlessEditField& operator=(const HeadlessEditField&) = delete;

    std::u16string Text() const override { return text_; }
    void SetText(const std::u16string& text) override { text_ = text.substr(0, std::size_t(maxLength_)); }
    void SetMaxLength(int length) override { maxLength_ = length; }
    void SetFont(const FontSpec& font) override { font_ = font; }
    void SetRect(const Rect& r) override { rect_ = r; }
    void SetCentred(bool centred) override { centred_ = centred; }
    void SetFocus() override { focused_ = true; }
    void ClearFocus() override { focused_ = false; }
    bool HasFocus() const override { return focused_; }
    void SelectAll() override {}
    void SetColors(ColorRef text, ColorRef background) override
    {
        textColor_ = text;
        backgroundColor_ = background;
    }
    void SetCharacterHandler(CharacterHandler handler) override { onCharacter_ = std::move(handler); }
    void SetOnEdited(std::function<void()> onEdited) override { onEdited_ = std::move(onEdited); }

    // Types the text at the end of the field, one character after the other.
    void Type(std::u16string_view text);
    // Inserts the text at the end of the field, as a paste does: no character reaches the handler.
    void Paste(std::u16string_view text) { Replace(text_ + std::u16string(text)); }
    // Selects the whole text and pastes `text` over it (an empty text deletes everything).
    void Replace(std::u16string_view text);

    const FontSpec& Font() const { return font_; }
    const Rect& GetRect() const { return rect_; }
    bool Centred() const { return centred_; }
    bool Focused() const { return focused_; }
    int MaxLength() const { return maxLength_; }
    ColorRef TextColor() const { return textColor_; }
    ColorRef BackgroundColor() const { return backgroundColor_; }

private:
    HeadlessEditFieldRegistry& registry_;
    std::u16string text_;
    int maxLength_ = 32767;
    FontSpec font_;
    Rect rect_;
    bool centred_ = false;
    bool focused_ = false;
    ColorRef textColor_ = 0x000000;
    ColorRef backgroundColor_ = 0xFFFFFF;
    CharacterHandler onCharacter_;
    std::function<void()> onEdited_;
};

} // namespace tarvik
