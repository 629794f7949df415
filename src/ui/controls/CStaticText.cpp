#include "ui/controls/CStaticText.h"

namespace tarvik {

CStaticText::CStaticText(CDlgBase& parent, unsigned id, const Rect& rect, ColorRef colour, unsigned textFormat,
                         std::u16string text, int visible, int enabled, int locked)
    : CControlBase(parent, id, rect, text, visible, enabled, locked),
      colour(colour),
      textFormat_(textFormat),
      caption_(std::move(text))
{
}

void CStaticText::Draw(Canvas& canvas, const Rect&)
{
    canvas.drawText(caption_, rect_, Font(), colour, textFormat_ | TextFormat::VCenter | TextFormat::WordEllipsis);
}

} // namespace tarvik
