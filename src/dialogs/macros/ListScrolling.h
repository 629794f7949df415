#pragma once

#include "platform/WindowHandler.h"

namespace tarvik {

class CRowList;
class CVScrollBar;

// A list view and the scroll bar beside it, kept in step.

// The bar shows the list's first visible row, its visible rows and its row count.
void SyncScrollBar(const CRowList& list, CVScrollBar& bar);
// Scrolls the list by an event of its bar: a press on an arrow moves one row, on the track one
// page, dragging the thumb goes to the bar's position. Returns whether the list moved.
bool ScrollListByBar(CRowList& list, CVScrollBar& bar, LParam event, WParam part);
// Scrolls the list by `rows` (negative: up), within its rows; returns whether it moved.
bool ScrollListBy(CRowList& list, CVScrollBar& bar, int rows);
// Scrolls so that the list's last row is its last visible row, when it has more rows than fit.
void ScrollListToEnd(CRowList& list, CVScrollBar& bar);

} // namespace tarvik
