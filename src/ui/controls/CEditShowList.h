#pragma once

#include "ui/controls/CRowList.h"

namespace tarvik {

struct MacroItemLocation;

// The tree list of the process-wide macro library (id 2015), rows in the library's row order.
//
// A press selects the row under the pointer and moves SelectedMacroLocation to it (a press below
// the last row selects nothing); a press on a folder's picture, or left of it, opens or closes the
// folder. A press reports nothing. A double click on an item opens or closes it and reports event
// 10; a right click selects as a press does and reports event 11 with wParam pointing at the
// click point (a Point, valid during the notification).
class CEditShowList final : public CRowList {
public:
    CEditShowList(CDlgBase& parent, const Rect& rect, std::u16string text = {}, int visible = 1, int enabled = 1,
                  int locked = 0);

    // The folder pictures; true when they loaded.
    bool SetOpenFolderImage(const std::filesystem::path& relativeName);
    bool SetClosedFolderImage(const std::filesystem::path& relativeName);

    int RowCount() const override;
    std::u16string RowText(int row) const override;
    // The macro library's folders and macros.
    AccessibleRole Role() const override { return AccessibleRole::Tree; }
    bool OnLButtonDown(unsigned flags, Point p) override;
    bool OnLButtonDblClk(unsigned flags, Point p) override;
    bool OnRButtonUp(unsigned flags, Point p) override;

private:
    static constexpr Slot kOpenFolderSlot{0};
    static constexpr Slot kClosedFolderSlot{1};

    void DrawRow(Canvas& canvas, int row, const Rect& rowRect) const override;

    // Selects the model row under device row y and moves SelectedMacroLocation with it.
    void SelectRowAt(int y);
    // Left edge of the row's content at a tree stage.
    int IndentOf(int stage) const;
};

} // namespace tarvik
