#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// A vertical scroll bar: an up arrow at the top, a down arrow at the bottom (three-cell strips
// compiled into the program) and a thumb on the track between them.
//
// A press reports event 1 with the part it hit in wParam (ScrollPart). Dragging the thumb reports
// event 3 (wParam 0) each time the position it stands for changes; the dialog reads Position().
// A release reports event 2 unless it is outside the bar without a drag; the thumb then goes back
// to the place its stored position gives it.
class CVScrollBar final : public CButtonBase {
public:
    // The list beside it scrolls with the keyboard; the bar itself is for the pointer.
    bool TakesFocus() const override { return false; }
    AccessibleRole Role() const override { return AccessibleRole::Graphic; }
    CVScrollBar(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text = {}, int visible = 1,
                int enabled = 1, int locked = 0);

    // Loads both arrow strips and lays out the arrows, the track and the thumb (the whole track).
    // False when either strip is missing.
    bool LoadArrows();

    // Places the thumb for showing `page` of `range` items from `position`. A range of 0 (nothing to
    // scroll) makes the thumb the whole track.
    void SetScrollInfo(int position, int page, int range);
    int Position() const { return position_; }
    int Page() const { return page_; }
    int Range() const { return range_; }

    Rect ThumbRect() const { return thumb_; }
    Rect TrackRect() const { return track_; }
    Rect UpArrowRect() const { return upArrow_; }
    Rect DownArrowRect() const { return downArrow_; }
    bool Dragging() const { return dragging_; }

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnMouseMove(unsigned flags, Point p) override;
    bool OnLButtonDown(unsigned flags, Point p) override;
    bool OnLButtonUp(unsigned flags, Point p) override;

private:
    static constexpr Slot kUpArrowSlot{0};
    static constexpr Slot kDownArrowSlot{1};

    struct Hover {
        bool bar = false;
        bool upArrow = false;
        bool downArrow = false;
        bool thumb = false;
        friend bool operator==(const Hover&, const Hover&) = default;
    };

    // Length of the track in the thumb arithmetic: both end rows count.
    int TrackLength() const { return track_.bottom - track_.top + 1; }
    int PartAt(Point p) const;
    // The strip cell of an arrow: pressed while the press is on it, hover while over it, else normal.
    int ArrowCell(bool over) const;
    void FollowPointer(int y);
    void Relay() { SetScrollInfo(position_, page_, range_); }
    void DrawArrow(Canvas& canvas, Slot slot, int top, bool over) const;

    Hover hover_;
    bool dragging_ = false;
    // Pointer y minus the thumb's top at the press.
    int dragOffset_ = 0;
    Rect thumb_;
    Rect track_;
    Rect upArrow_;
    Rect downArrow_;
    int position_ = 0;
    int page_ = 1;
    int range_ = 1;
};

} // namespace tarvik
