#pragma once

#include "ui/controls/CTextButton.h"

namespace tarvik {

// A tab. The profile tabs 2049..2053 stand for slots 0..4 in SelectedProfileTab: a click selects
// the tab's slot, then reports event 2, and the selected tab draws its selected looks. A right
// click inside reports message id, wParam id, lParam 11.
class CTabControl final : public CTextButton {
public:
    AccessibleRole Role() const override { return AccessibleRole::PageTab; }
    void AddAccessibleStates(AccessibleStates& states) const override;
    CTabControl(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, unsigned textFormat,
                int visible = 1, int enabled = 1, int locked = 0);

    // Skin pictures ("_nr", "_ov", "_nr2", "_ov2"); true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetHoverImage;
    using CButtonBase::SetSelectedImage;
    using CButtonBase::SetSelectedHoverImage;

    // The selected profile tab: 3 when hovered, else 2; any other tab: its state.
    int Look() const;

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnRButtonUp(unsigned flags, Point p) override;

private:
    void OnClick() override;
    bool IsProfileTab() const;
    int ProfileSlot() const { return int(Id() - ControlId::FirstProfileTab); }
};

} // namespace tarvik
