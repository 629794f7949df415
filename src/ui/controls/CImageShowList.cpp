/*
 * Lists the actions of the macro in the public macro pointer. RowCount reads its action count.
 * RowText and DrawRow fetch one action by index and render its text through MacroActionText, and
 * DrawRow adds a picture chosen by the action's kind. A press selects the row under the pointer; a
 * double click only notifies.
 */
#include "ui/controls/CImageShowList.h"

#include "MacroKey.h"
#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/MacroActionText.h"

namespace tarvik {

CImageShowList::CImageShowList(CDlgBase& parent, const Rect& rect, std::u16string text, int visible, int enabled,
                               int locked)
    : CRowList(parent, ControlId::ActionList, rect, std::move(text), visible, enabled, locked)
{
}

bool CImageShowList::SetDelayImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kDelaySlot, relativeName);
}

bool CImageShowList::SetReleaseImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kReleaseSlot, relativeName);
}

bool CImageShowList::SetPressImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kPressSlot, relativeName);
}

// No macro gives zero rows.
int CImageShowList::RowCount() const { return macro != nullptr ? int(macro->MacroActionNum()) : 0; }

std::u16string CImageShowList::RowText(int row) const
{
    return MacroActionText(macro->Action(std::size_t(row)));
}

void CImageShowList::DrawRow(Canvas& canvas, int row, const Rect& rowRect) const
{
    const MacroAction action = macro->Action(std::size_t(row));
    // A delay is tested first, then a release; every other action draws the press picture.
    const Slot slot = IsDelayAction(action) ? kDelaySlot : IsReleaseAction(action) ? kReleaseSlot : kPressSlot;
    // Text starts after the picture plus the scaled gap.
    const int x = DrawRowPicture(canvas, Picture(slot), rowRect, rowRect.left) + Scaled(kListDesignGap);
    DrawRowText(canvas, MacroActionText(action), rowRect, x);
}

bool CImageShowList::OnLButtonDown(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    SetState(ButtonState::Pressed);
    const int row = firstVisibleRow + ViewRowAt(p.y);
    // A press past the last action keeps the previous selection, unlike the macro tree, which
    // clears it.
    if (row < RowCount())
        selectedRow = row;
    return true;
}

bool CImageShowList::OnLButtonDblClk(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    const bool changed = SetState(ButtonState::Hover);
    // The double click reports without changing selectedRow.
    NotifyEvent(ControlEvent::DoubleClick);
    return changed;
}

} // namespace tarvik
