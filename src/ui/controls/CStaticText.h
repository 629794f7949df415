#pragma once

#include "ui/CControlBase.h"
#include "ui/controls/ControlConstants.h"

namespace tarvik {

// A label: its display text in one colour, vertically centred, word-ellipsed, not limited to one
// line. Locked: it never reacts to the mouse.
class CStaticText final : public CControlBase {
public:
    // The text is also the first display text.
    CStaticText(CDlgBase& parent, unsigned id, const Rect& rect, ColorRef color, unsigned textFormat,
                std::u16string text, int visible = 1, int enabled = 1, int locked = 1);

    // Replaces the display text without repainting: the caller invalidates.
    void SetCaption(std::u16string caption) { caption_ = std::move(caption); }
    const std::u16string& Caption() const { return caption_; }
    // What it shows now: its caption changes without its text.
    std::u16string AccessibleName() const override { return caption_; }

    void Draw(Canvas& canvas, const Rect& paint) override;

    ColorRef color;

private:
    unsigned textFormat_;
    std::u16string caption_;
};

} // namespace tarvik
