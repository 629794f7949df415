/*
 * Gives text buttons one caption routine. The caption rectangle is the control's rectangle
 * narrowed by the two public insets. The stored format is combined with the single-line, centring
 * and ellipsis flags on every draw.
 */
#include "ui/controls/CTextButton.h"

namespace tarvik {

CTextButton::CTextButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, unsigned textFormat,
                         int visible, int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked), textFormat_(textFormat)
{
}

void CTextButton::DrawCaption(Canvas& canvas, const std::u16string& text, ColorRef color) const
{
    const Rect area{rect_.left + textLeftInset, rect_.top, rect_.right - textRightInset, rect_.bottom};
    canvas.DrawText(text, area, Font(), color,
                    textFormat_ | TextFormat::SingleLine | TextFormat::VCenter | TextFormat::WordEllipsis);
}

} // namespace tarvik
