/*
 * Keeps a row list's first visible row and its vertical scroll bar in step. Every scroll request
 * goes through ScrollTo, which clamps the target row, stores it in the list and refreshes the bar.
 */
#include "dialogs/macros/ListScrolling.h"

#include "ui/ControlEvents.h"
#include "ui/controls/CRowList.h"
#include "ui/controls/CVScrollBar.h"

#include <algorithm>

namespace tarvik {

namespace {

// With 20 rows and 8 visible, the last first row is 12; with fewer rows than fit, it is 0.
int LastFirstRow(const CRowList& list) { return std::max(0, list.RowCount() - list.VisibleRowCount()); }

bool ScrollTo(CRowList& list, CVScrollBar& bar, int first)
{
    first = std::clamp(first, 0, LastFirstRow(list));
    const bool moved = first != list.firstVisibleRow;
    list.firstVisibleRow = first;
    // The bar is refreshed even when the row stayed the same, so a clamped drag position is
    // replaced by the list's own.
    SyncScrollBar(list, bar);
    return moved;
}

} // namespace

void SyncScrollBar(const CRowList& list, CVScrollBar& bar)
{
    bar.SetScrollInfo(list.firstVisibleRow, list.VisibleRowCount(), list.RowCount());
}

bool ScrollListByBar(CRowList& list, CVScrollBar& bar, LParam event, WParam part)
{
    const int first = list.firstVisibleRow;
    const int page = list.VisibleRowCount();
    if (event == ControlEvent::Drag)
        return ScrollTo(list, bar, bar.Position());
    // Only presses act on the arrows and the track; any other event changes nothing.
    if (event != ControlEvent::Press)
        return false;
    switch (int(part)) {
    case ScrollPart::UpArrow:
        return ScrollTo(list, bar, first - 1);
    case ScrollPart::DownArrow:
        return ScrollTo(list, bar, first + 1);
    case ScrollPart::TrackAbove:
        return ScrollTo(list, bar, first - page);
    case ScrollPart::TrackBelow:
        return ScrollTo(list, bar, first + page);
    default:
        return false;
    }
}

bool ScrollListBy(CRowList& list, CVScrollBar& bar, int rows)
{
    return ScrollTo(list, bar, list.firstVisibleRow + rows);
}

void ScrollListToEnd(CRowList& list, CVScrollBar& bar) { ScrollTo(list, bar, LastFirstRow(list)); }

} // namespace tarvik

