#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// A button-like control that writes a caption over its picture: the creator's text format, and
// insets that keep the caption off the picture's left and right edges.
class CTextButton : public CButtonBase {
public:
    // The caption is drawn in the rectangle shrunk by these, device pixels.
    int textLeftInset = 0;
    int textRightInset = 0;

protected:
    CTextButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, unsigned textFormat,
                int visible, int enabled, int locked);

    // The text on one line, vertically centred, cut at a word with an ellipsis when too long, with
    // the creator's horizontal format, inside the insets, in the control's font.
    void DrawCaption(Canvas& canvas, const std::u16string& text, ColorRef color) const;

private:
    unsigned textFormat_;
};

} // namespace tarvik
