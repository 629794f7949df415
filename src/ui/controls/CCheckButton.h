#pragma once

#include "ui/controls/CTextButton.h"

namespace tarvik {

// A two-state button: a click toggles `checked`, then reports event 2. Looks: normal, hover, and
// checked (also while pressed); the caption may be replaced per look by SetTexts.
class CCheckButton final : public CTextButton {
public:
    // A section header opens and closes its section; other check buttons are check boxes.
    AccessibleRole Role() const override;
    void AddAccessibleStates(AccessibleStates& states) const override;
    CCheckButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, unsigned textFormat,
                 int visible = 1, int enabled = 1, int locked = 0);

    // Skin pictures (the "_nr", "_ov" and "_dn" or "_check" files); true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetHoverImage;
    using CButtonBase::SetCheckedImage;
    // Texts shown instead of the caption when unchecked and when checked; empty keeps the caption.
    void SetTexts(std::u16string unchecked, std::u16string checked);

    // 0 normal, 1 hover, 2 checked or pressed.
    int Look() const;
    [[nodiscard]] bool IsChecked() const { return checked_; }
    // A change repaints the button; setting the state it already has does nothing.
    void SetChecked(bool checked);

    void Draw(Canvas& canvas, const Rect& paint) override;

    ColorRef normalColor = kNormalTextColor;
    ColorRef hoverColor = kHoverTextColor;
    ColorRef checkedColor = kPressedTextColor;

private:
    void OnClick() override;

    bool checked_ = false;
    std::u16string uncheckedText_;
    std::u16string checkedText_;
};

} // namespace tarvik
