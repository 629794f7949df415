#pragma once

#include "platform/EditField.h"

#include <QPointer>

class QLineEdit;
class QWidget;

namespace tarvik {

class QtEditField final : public EditField {
public:
    QtEditField(QWidget* window, const Rect& clientRect);
    ~QtEditField() override;
    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    void setMaxLength(int length) override;
    void setFont(const FontSpec& font) override;
    void setRect(const Rect& clientRect) override;
    void SetCentred(bool centred) override;
    void setFocus() override;
    void clearFocus() override;
    bool hasFocus() const override;
    void selectAll() override;
    void SetColors(ColorRef text, ColorRef background) override;
    void SetCharacterHandler(CharacterHandler handler) override;
    void SetOnEdited(std::function<void()> onEdited) override;

private:
    QPointer<QLineEdit> edit_; // the window may destroy it first
    CharacterHandler onCharacter_;
    std::function<void()> onEdited_;
};

} // namespace tarvik
