#pragma once

#include "platform/Geometry.h"
#include "platform/WindowHandler.h"

namespace tarvik {

class Canvas;
class CDlgBase;
class CEditShowList;
class CVScrollBar;

// The macro library tree as the macro dialogs show it: a caption above a panel in the list
// colour, the tree list just inside the panel and its scroll bar along the panel's right edge.
// The dialog owns the controls; the panel creates them and keeps list and bar in step.
class MacroTreePanel {
public:
    // panel: design rectangle of the panel; the dialog outlives the panel.
    MacroTreePanel(CDlgBase& dialog, const Rect& panel);

    // Adds the caption, the list and the bar to the dialog's list 0, in that order. The tree
    // opens with every folder closed and nothing selected.
    void Create();
    // The panel's background; the dialog draws its controls over it.
    void Draw(Canvas& canvas) const;

    // Only after Create.
    CEditShowList& List() const { return *list_; }
    // Scrolls the list by an event of its bar (see ScrollListByBar); whether it moved.
    bool ScrollByBar(LParam event, WParam part);
    // Scrolls the list by wheel notches when the point is over it; whether it moved.
    bool ScrollByWheel(int notches, Point p);
    // Scrolls the selected row into view and brings the bar in step.
    void KeepSelectionVisible();

private:
    CDlgBase& dialog_;
    Rect panel_;
    CEditShowList* list_ = nullptr;
    CVScrollBar* bar_ = nullptr;
};

} // namespace tarvik
