#pragma once

#include "ui/controls/CButtonBase.h"

#include <vector>

namespace tarvik {

// A horizontal slider with n ticks. Only the thumb is drawn; the track is part of the dialog's
// background or a separate picture. The thumb reaches `leftExtent` pixels to the left of its tick
// and `rightExtent` to the right (device pixels).
//
// A press on the thumb starts a drag: every move while dragging reports event 3 with the nearest
// tick in wParam (even when it did not change). A release inside jumps the thumb to the nearest
// tick of the release point and reports event 2; a release outside only ends the drag.
class CSliderControl final : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::Slider; }
    std::optional<AccessibleNumber> AccessibleNumeric() const override;
    // Left and Right move the thumb one tick, Home and End to the ends, as a click there would.
    std::optional<Point> KeyClickPoint(int virtualKey) const override;
    CSliderControl(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount, int leftExtent, int rightExtent,
                   std::u16string text = {}, int visible = 1, int enabled = 1, int locked = 0);

    // The thumb picture; true when it loaded.
    bool SetThumbImage(const std::filesystem::path& relativeName);

    // Makes `index` the current tick (clamped to the ticks) and moves the thumb rectangle to it.
    void SetPos(int index);
    int CurrentIndex() const { return currentIndex_; }
    // The index last reported by event 3.
    int ReportedIndex() const { return reportedIndex_; }
    bool Dragging() const { return dragging_; }
    Rect ThumbRect() const { return thumbRect_; }
    const std::vector<int>& Ticks() const { return positions_; }

    // For a dialog that keeps the drag going while the pointer is outside the slider: 0 when the
    // slider is not dragging; otherwise 1, and, while pressed or hovered, the thumb follows x as a
    // move inside would make it (event 3 included).
    int DragTo(int x);

    // The ticks follow the rectangle; the thumb rectangle moves with the next SetPos.
    void SetRect(const Rect& rect) override;
    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnMouseMove(unsigned flags, Point p) override;
    bool OnLButtonDown(unsigned flags, Point p) override;
    bool OnLButtonUp(unsigned flags, Point p) override;

private:
    void BuildTicks();
    Rect ThumbAt(int index) const;
    bool DragStep(int x);

    int leftExtent_;
    int rightExtent_;
    int tickCount_;
    std::vector<int> positions_;
    int currentIndex_ = 0;
    int reportedIndex_ = 0;
    bool dragging_ = false;
    // Device x of the thumb's left edge while dragging.
    int dragX_;
    Rect thumbRect_;
};

} // namespace tarvik
