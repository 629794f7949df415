/*
 * Shows the process-wide macro library as a tree list. Row count, text and drawing all come from
 * TheMacroLibrary, whose LocationOfRow turns a visible row into an item location with its stage.
 * Presses and right clicks move selectedRow and the shared SelectedMacroLocation together. Presses
 * on a folder's picture and double clicks toggle isOpen on the library item directly.
 */
#include "ui/controls/CEditShowList.h"

#include "MacroStores.h"
#include "ui/ControlEvents.h"
#include "ui/UiScale.h"

namespace tarvik {

CEditShowList::CEditShowList(CDlgBase& parent, const Rect& rect, std::u16string text, int visible, int enabled,
                             int locked)
    : CRowList(parent, ControlId::TreeList, rect, std::move(text), visible, enabled, locked)
{
}

bool CEditShowList::SetOpenFolderImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kOpenFolderSlot, relativeName);
}

bool CEditShowList::SetClosedFolderImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kClosedFolderSlot, relativeName);
}

int CEditShowList::RowCount() const
{
    return TheMacroLibrary().VisibleRowCount();
}

std::u16string CEditShowList::RowText(int row) const
{
    const MacroItem* item = TheMacroLibrary().ItemAt(TheMacroLibrary().LocationOfRow(row));
    // A row that maps to no item reads as empty text.
    return item != nullptr ? item->name : std::u16string();
}

int CEditShowList::IndentOf(int stage) const
{
    // Each stage indents by one picture width plus the gap; e.g. width 16, gap 4, stage 2 gives
    // Scaled(40).
    return Scaled((ImageSize().width + kListDesignGap) * stage);
}

void CEditShowList::DrawRow(Canvas& canvas, int row, const Rect& rowRect) const
{
    const MacroItemLocation location = TheMacroLibrary().LocationOfRow(row);
    const MacroItem* item = TheMacroLibrary().ItemAt(location);
    if (item == nullptr)
        return;
    int x = rowRect.left + IndentOf(location.stage);
    // Folders draw their open or closed picture and the text starts after it plus a gap; other
    // items draw text at the indent.
    if (item->isFolder)
        x = DrawRowPicture(canvas, Picture(item->isOpen ? kOpenFolderSlot : kClosedFolderSlot), rowRect, x) +
            Scaled(kListDesignGap);
    DrawRowText(canvas, item->name, rowRect, x);
}

void CEditShowList::SelectRowAt(int y)
{
    // ViewRowAt gives the row within the view, so adding firstVisibleRow gives the model row.
    const int row = firstVisibleRow + ViewRowAt(y);
    if (row < RowCount()) {
        selectedRow = row;
        SelectedMacroLocation() = TheMacroLibrary().LocationOfRow(row);
    } else {
        // A press below the last row clears both the list selection and the shared location.
        selectedRow = -1;
        SelectedMacroLocation() = MacroItemLocation{};
    }
}

bool CEditShowList::OnLButtonDown(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    SetState(ButtonState::Pressed);
    SelectRowAt(p.y);
    const MacroItemLocation& location = SelectedMacroLocation();
    MacroItem* item = TheMacroLibrary().ItemAt(location);
    // The toggle zone uses the scaled picture width only, without the gaps that IndentOf adds.
    const float pictureWidth = float(ImageSize().width) * UiScale();
    // The zone runs from the left edge over stage + 1 picture widths; e.g. width 16 at scale 1,
    // stage 1: offsets below 32 toggle.
    if (item != nullptr && item->isFolder && float(p.x - rect_.left) < pictureWidth * float(location.stage + 1))
        item->isOpen = !item->isOpen;
    // The selection, and perhaps the rows, changed.
    return true;
}

bool CEditShowList::OnLButtonDblClk(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    const bool changed = SetState(ButtonState::Hover);
    // The double click takes the row under the pointer without selecting it, and toggles isOpen on
    // any item, folder or not.
    MacroItem* item = TheMacroLibrary().ItemAt(TheMacroLibrary().LocationOfRow(firstVisibleRow + ViewRowAt(p.y)));
    // No item under the pointer: no toggle and no report.
    if (item == nullptr)
        return changed;
    item->isOpen = !item->isOpen;
    NotifyEvent(ControlEvent::DoubleClick);
    return true;
}

bool CEditShowList::OnRButtonUp(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    SetState(ButtonState::Hover);
    SelectRowAt(p.y);
    Point point = p;
    // wParam carries the address of this local copy, so it is only valid while Notify runs; the
    // message is the control id.
    Notify(Id(), reinterpret_cast<WParam>(&point), ControlEvent::RightClick);
    return true;
}

} // namespace tarvik
