#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// A colour swatch inside a frame picture that shows whether the slot is `selected`. A click
// reports event 2; a double click inside reports event 10.
class CColorSelectCheckButton final : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::RadioButton; }
    void AddAccessibleStates(AccessibleStates& states) const override;
    CColorSelectCheckButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text = {},
                            int visible = 1, int enabled = 1, int locked = 0);

    // Skin pictures; true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetSelectedImage;

    // The rectangle shrunk by 3 design pixels on every side, where the colour shows.
    Rect Swatch() const;

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnLButtonDblClk(unsigned flags, Point p) override;

    ColorRef color = kDefaultSwatchColor;
    int selected = 0;
};

} // namespace tarvik
