#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// A colour swatch: fills its swatch rectangle with `colour`; a click reports event 2.
class CColorSelectButton final : public CButtonBase {
public:
    // swatch: the part filled with the colour, client coordinates like the rectangle.
    CColorSelectButton(CDlgBase& parent, unsigned id, const Rect& rect, const Rect& swatch,
                       std::u16string text = {}, int visible = 1, int enabled = 1, int locked = 0);

    void Draw(Canvas& canvas, const Rect& paint) override;

    ColorRef color = kDefaultSwatchColor;

private:
    Rect swatch_;
};

} // namespace tarvik
