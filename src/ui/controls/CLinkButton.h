#pragma once

#include "ui/controls/CTextButton.h"

namespace tarvik {

// A text link with the fixed id 3503: its caption in grey, white on hover, yellow when pressed. It
// reports the pointer entering (event 4) and leaving (event 5) once each, and clicks as usual.
class CLinkButton final : public CTextButton {
public:
    AccessibleRole Role() const override { return AccessibleRole::Link; }
    CLinkButton(CDlgBase& parent, const Rect& rect, std::u16string text, unsigned textFormat, int visible = 1,
                int enabled = 1, int locked = 0);

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnMouseMove(unsigned flags, Point p) override;

private:
    bool hoverSent_ = false;
};

} // namespace tarvik
