#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// The shared part of the two list views: rows of 20 design pixels on a dark background, white
// text, the selected row highlighted, a first visible row the dialog scrolls, and the shared
// mouse rule for hover and release (a release inside reports event 2). Row r of the view shows
// model row firstVisibleRow + r.
class CRowList : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::List; }
    // Up and Down select the row above or below, Home and End the first and last, as a click on
    // the row would.
    std::optional<Point> KeyClickPoint(int virtualKey) const override;
    Point ActionPoint() const override;
    // The selected model row, -1 for none, and the model row shown at the top. Dialogs read and
    // write both; the lists change them on presses.
    int selectedRow = -1;
    int firstVisibleRow = 0;

    // The rows that fit the rectangle, rounded to the nearest whole row.
    int VisibleRowCount() const;
    // Scrolls so that the selected row is visible: a selected row below the view becomes its last
    // row; a list that got shorter ends at the bottom of the view; with no selected row and a list
    // that fits, the view starts at row 0. Never scrolls above row 0.
    void EnsureVisible();

    // Rows of the model shown.
    virtual int RowCount() const = 0;
    // What the row says, for a screen reader.
    [[nodiscard]] virtual std::u16string RowText(int row) const = 0;
    // The selected row's text.
    std::u16string AccessibleValue() const override;

    void Draw(Canvas& canvas, const Rect& paint) override;

protected:
    using CButtonBase::CButtonBase;

    // Paints model row `row` into `rowRect` (over the background or the selection).
    virtual void DrawRow(Canvas& canvas, int row, const Rect& rowRect) const = 0;

    // The view row (0 at the top) under device row y.
    int ViewRowAt(int y) const;
    // The middle of a row in view, where a click selects it; none for a row out of view.
    [[nodiscard]] std::optional<Point> MiddleOfRow(int row) const;
    // A picture of the row's height-centred, at x, at the UI scale; returns the x just after it.
    int DrawRowPicture(Canvas& canvas, const Image* picture, const Rect& rowRect, int x) const;
    // White text from x to the row's right edge, on one line, vertically centred.
    void DrawRowText(Canvas& canvas, const std::u16string& text, const Rect& rowRect, int x) const;
};

} // namespace tarvik
