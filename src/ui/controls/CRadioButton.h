#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// A member of a radio group kept in RadioSelectionMask (RadioGroups.h). A click selects it in its
// group, then reports event 2; it draws checked while its bit is set.
class CRadioButton final : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::RadioButton; }
    void AddAccessibleStates(AccessibleStates& states) const override;
    std::uint32_t ChoiceGroup() const override;
    CRadioButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text = {}, int visible = 1,
                 int enabled = 1, int locked = 0);

    // Skin pictures; true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetHoverImage;
    using CButtonBase::SetCheckedImage;

    // 2 while selected in its group, otherwise the state.
    int Look() const;

    void Draw(Canvas& canvas, const Rect& paint) override;

private:
    void OnClick() override;
};

} // namespace tarvik
