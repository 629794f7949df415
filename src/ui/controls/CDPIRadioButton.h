#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// The selector of how many DPI levels are in use (ids 3290..3297 for 1..8 levels), with the
// level's value label. Clicking level k puts the k + 1 lowest bits in DpiLevelMask's low byte;
// a selector draws selected while its own bit is set.
class CDPIRadioButton final : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::CheckBox; }
    // The DPI it shows.
    std::u16string AccessibleValue() const override;
    void AddAccessibleStates(AccessibleStates& states) const override;
    CDPIRadioButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text = {}, int visible = 1,
                    int enabled = 1, int locked = 0);

    // Skin pictures; true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetHoverImage;
    using CButtonBase::SetSelectedImage;

    // 2 while its level bit is set, otherwise the state.
    int Look() const;

    void Draw(Canvas& canvas, const Rect& paint) override;

    // The label shows value × 50.
    int value = 0;
    ColorRef labelColor = kNormalTextColor;
    // The level the mouse works at now: its label is drawn in the selection colour and a screen
    // reader hears it as selected.
    bool active = false;

private:
    void OnClick() override;
    // The level 0..7 of the id; none for an id outside the selectors.
    int Level() const;
};

} // namespace tarvik
