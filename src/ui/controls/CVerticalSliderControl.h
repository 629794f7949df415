#pragma once

#include "ui/controls/CDpiBar.h"

namespace tarvik {

// A DPI level bar the user drags: a press sets the index from the pointer's height (top row n - 1,
// bottom row 0) and reports event 1; moves while dragging report event 3 with the index; a release
// inside reports event 2.
class CVerticalSliderControl final : public CDpiBar {
public:
    // Up and Down move one step, Home and End to the ends, as a click there would.
    std::optional<Point> KeyClickPoint(int virtualKey) const override;
    CVerticalSliderControl(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount, std::u16string text = {},
                           int visible = 1, int enabled = 1, int locked = 0);

    bool Dragging() const { return dragging_; }

    bool OnMouseMove(unsigned flags, Point p) override;
    bool OnLButtonDown(unsigned flags, Point p) override;
    bool OnLButtonUp(unsigned flags, Point p) override;

private:
    // The index for a pointer at device row y of the bar.
    int IndexAt(int y) const;

    bool dragging_ = false;
};

} // namespace tarvik
