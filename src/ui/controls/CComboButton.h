#pragma once

#include "ui/controls/CTextButton.h"

#include <cstdint>

namespace tarvik {

// A drop-down opener. It reports to its own notify message with wParam = id: lParam 4 when the
// pointer enters (at most five times per stay), 5 once when it leaves (not while `open`), and 2 on
// a click (not while `greyed`). A press reports the common event 1 (message id), unless greyed.
class CComboButton final : public CTextButton {
public:
    CComboButton(CDlgBase& parent, std::uint32_t notifyMessage, unsigned id, const Rect& rect, std::u16string text,
                 unsigned textFormat, int visible = 1, int enabled = 1, int locked = 0);

    // Skin pictures; true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetHoverImage;

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnMouseMove(unsigned flags, Point p) override;
    // The chosen function is the button's text; its name is what it sets (given by its creator).
    std::u16string AccessibleValue() const override { return text_; }
    // Down opens the menu, as Return and Space do.
    std::optional<Point> KeyClickPoint(int virtualKey) const override;

    // A popup opened from this control is showing: the hover look stays and leaving is not reported.
    [[nodiscard]] bool IsOpen() const { return open_; }
    // A change repaints the button; setting the state it already has does nothing.
    void SetOpen(bool open);
    // Presses and clicks are not reported.
    int greyed = 0;
    // Shows "Disable" instead of the caption.
    int showDisable = 0;

private:
    void OnPress() override;
    void OnClick() override;
    void ReportEntered();
    void ReportLeft();

    std::uint32_t notifyMessage_;
    bool open_ = false;
    bool hoverLatch_ = false;
    bool leaveSent_ = true;
    int hoverCount_ = 0;
};

} // namespace tarvik
