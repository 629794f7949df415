#pragma once

#include "ui/controls/CRowList.h"

namespace tarvik {

class MacroKey;

// The action list of one macro (id 2020): one row per action, a picture for a delay, a release or
// a press, and the action's text. A press on an action selects it and reports nothing; a double
// click reports event 10.
class CImageShowList final : public CRowList {
public:
    CImageShowList(CDlgBase& parent, const Rect& rect, std::u16string text = {}, int visible = 1, int enabled = 1,
                   int locked = 0);

    // The macro shown; none at first. Not owned: the dialog replaces it before the macro goes away.
    const MacroKey* macro = nullptr;

    // The row pictures; true when they loaded.
    bool SetDelayImage(const std::filesystem::path& relativeName);
    bool SetReleaseImage(const std::filesystem::path& relativeName);
    bool SetPressImage(const std::filesystem::path& relativeName);

    int RowCount() const override;
    std::u16string RowText(int row) const override;
    bool OnLButtonDown(unsigned flags, Point p) override;
    bool OnLButtonDblClk(unsigned flags, Point p) override;

private:
    static constexpr Slot kDelaySlot{0};
    static constexpr Slot kReleaseSlot{1};
    static constexpr Slot kPressSlot{2};

    void DrawRow(Canvas& canvas, int row, const Rect& rowRect) const override;
};

} // namespace tarvik
