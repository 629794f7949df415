/*
 * Paints a caption kept apart from the base text. The constructor puts the text in both;
 * SetCaption later changes only the caption, which is what Draw paints.
 */
#include "ui/controls/CStaticText.h"

namespace tarvik {

CStaticText::CStaticText(CDlgBase& parent, unsigned id, const Rect& rect, ColorRef color, unsigned textFormat,
                         std::u16string text, int visible, int enabled, int locked)
    : CControlBase(parent, id, rect, text, visible, enabled, locked),
      color(color),
      textFormat_(textFormat),
      caption_(std::move(text))
{
}

void CStaticText::Draw(Canvas& canvas, const Rect&)
{
    canvas.DrawText(caption_, rect_, Font(), color, textFormat_ | TextFormat::VCenter | TextFormat::WordEllipsis);
}

} // namespace tarvik
