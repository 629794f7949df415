#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The function menu of a button box: sixteen rows. Five lead to submenus (marked; the owner opens
// them when told the pointer entered them), three ask the owner to open a chooser dialog, the
// others assign a function at once. Every row the pointer enters is reported to the owner
// (PopupMessage::*RowEntered, wParam = opener id, lParam = code).
class CComboPopup final : public CMenuPopup {
public:
    CComboPopup(CDlgBase& owner, const RowImages& images);

    bool OnItemMouseMove(int x, int y) override;
    // A press on one of the first four rows also sends the notify message with wParam 0 and lParam
    // 0 (no result block): an owner must ignore a report whose lParam is 0.
    bool OnItemLButtonDown(int x, int y) override;

private:
    void ChooseItem(int index) override;
};

} // namespace tarvik
