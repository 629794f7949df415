/*
 * Draws a colour button by filling its swatch rectangle with the public colour field.
 */
#include "ui/controls/CColorSelectButton.h"

namespace tarvik {

CColorSelectButton::CColorSelectButton(CDlgBase& parent, unsigned id, const Rect& rect, const Rect& swatch,
                                       std::u16string text, int visible, int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked), swatch_(swatch)
{
}

void CColorSelectButton::Draw(Canvas& canvas, const Rect&)
{
    // Only the swatch is painted; no picture or caption is drawn.
    canvas.FillRect(swatch_, color);
}

} // namespace tarvik
