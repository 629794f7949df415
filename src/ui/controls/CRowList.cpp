/*
 * Supplies the view arithmetic that the list controls share. A row is a fixed design height times
 * the UI scale, and the view shows VisibleRowCount rows starting at firstVisibleRow. Draw fills
 * the background, highlights the selected row and passes each visible row to the subclass's
 * DrawRow. MiddleOfRow turns a model row into a click point, and ActionPoint and KeyClickPoint
 * both use it, so keyboard and accessibility actions follow the same path as the mouse.
 */
#include "ui/controls/CRowList.h"

#include "platform/VirtualKeys.h"
#include "ui/controls/SliderTicks.h"
#include "ui/UiScale.h"

#include <algorithm>

namespace tarvik {
namespace {

float RowHeight() { return float(kListRowDesignHeight) * UiScale(); }

} // namespace

int CRowList::VisibleRowCount() const
{
    // Adding half a row before truncating rounds to the nearest row: a 50-pixel rectangle with
    // 20-pixel rows gives (50 + 10) / 20 = 3.
    return int((float(rect_.Height()) + RowHeight() / 2) / RowHeight());
}

int CRowList::ViewRowAt(int y) const { return int(float(y - rect_.top) / RowHeight()); }

void CRowList::EnsureVisible()
{
    const int visible = VisibleRowCount();
    const int count = RowCount();
    if (selectedRow == -1) {
        if (visible >= count)
            firstVisibleRow = 0;
    } else if (selectedRow >= firstVisibleRow + visible) {
        firstVisibleRow = selectedRow - visible + 1;
    } else if (count < firstVisibleRow + visible) {
        // For example, count 5, visible 4 and firstVisibleRow 3 give 1, so the last row sits at
        // the bottom; a negative result is raised to 0 on the next line.
        firstVisibleRow = count - visible;
    }
    firstVisibleRow = std::max(firstVisibleRow, 0);
}

void CRowList::Draw(Canvas& canvas, const Rect&)
{
    canvas.FillRect(rect_, kListBackgroundColor);
    const int visible = VisibleRowCount();
    const int count = RowCount();
    for (int r = 0; r < visible && firstVisibleRow + r < count; ++r) {
        const int row = firstVisibleRow + r;
        // Each row's edges are computed from its own index rather than by adding up rounded
        // heights, so fractional row heights do not drift. The intersection clips a partial last
        // row to the rectangle.
        const Rect rowRect = Rect{rect_.left, rect_.top + int(float(r) * RowHeight()), rect_.right,
                                  rect_.top + int(float(r + 1) * RowHeight())}
                                 .Intersected(rect_);
        if (row == selectedRow)
            canvas.FillRect(rowRect, kListSelectionColor);
        DrawRow(canvas, row, rowRect);
    }
}

int CRowList::DrawRowPicture(Canvas& canvas, const Image* picture, const Rect& rowRect, int x) const
{
    const Size size{Scaled(ImageSize().width), Scaled(ImageSize().height)};
    if (picture != nullptr) {
        // Centring uses the scaled design row height, not rowRect's height, which may be clipped.
        const int y = rowRect.top + (Scaled(kListRowDesignHeight) - size.height) / 2;
        canvas.DrawImage(*picture, Rect::FromXywh(x, y, size.width, size.height),
                         Rect{0, 0, picture->Width(), picture->Height()});
    }
    // x advances by the picture width even when picture is null, so text stays in the same column
    // on every row.
    return x + size.width;
}

void CRowList::DrawRowText(Canvas& canvas, const std::u16string& text, const Rect& rowRect, int x) const
{
    canvas.DrawText(text, Rect{x, rowRect.top, rowRect.right, rowRect.bottom}, Font(), kListTextColor,
                    TextFormat::Left | TextFormat::SingleLine | TextFormat::VCenter | TextFormat::WordEllipsis);
}

std::u16string CRowList::AccessibleValue() const
{
    // A selection out of range, including -1, reads as empty.
    return selectedRow >= 0 && selectedRow < RowCount() ? RowText(selectedRow) : std::u16string();
}

std::optional<Point> CRowList::MiddleOfRow(int row) const
{
    if (row < firstVisibleRow || row >= firstVisibleRow + VisibleRowCount())
        return std::nullopt;
    return Point{(rect_.left + rect_.right) / 2, rect_.top + int((float(row - firstVisibleRow) + 0.5f) * RowHeight())};
}

Point CRowList::ActionPoint() const
{
    return MiddleOfRow(selectedRow).value_or(CButtonBase::ActionPoint());
}

std::optional<Point> CRowList::KeyClickPoint(int virtualKey) const
{
    // Rows run downwards: Down is the next one. Only a row in view can be clicked.
    const int key = virtualKey == VirtualKey::Up ? VirtualKey::Down : virtualKey == VirtualKey::Down ? VirtualKey::Up : virtualKey;
    // With no selection, the keys count from row 0.
    const std::optional<int> target = KeyTarget(key, std::max(selectedRow, 0), RowCount());
    return target ? MiddleOfRow(*target) : std::nullopt;
}

} // namespace tarvik
