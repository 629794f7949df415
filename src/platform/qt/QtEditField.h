/*
 * A Qt line edit behind the EditField interface; it holds the edit through a guarded pointer and
 * keeps the two callbacks that the edit's signal and key filter call.
 */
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
    std::u16string Text() const override;
    void SetText(const std::u16string& text) override;
    void SetMaxLength(int length) override;
    void SetFont(const FontSpec& font) override;
    void SetRect(const Rect& clientRect) override;
    void SetCentred(bool centred) override;
    void SetFocus() override;
    void ClearFocus() override;
    bool HasFocus() const override;
    void SelectAll() override;
    void SetColors(ColorRef text, ColorRef background) override;
    void SetCharacterHandler(CharacterHandler handler) override;
    void SetOnEdited(std::function<void()> onEdited) override;

private:
    QPointer<QLineEdit> edit_; // the window may destroy it first
    // The edit's key filter refers to this member, so assigning it changes what the filter calls.
    CharacterHandler onCharacter_;
    std::function<void()> onEdited_;
};

} // namespace tarvik
