#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// The vertical bar of one DPI level: a background picture with a fill picture over it whose
// visible part rises from the bottom with the index, (index + 1) / n of the height. The shared
// drawing of CVerticalSliderControl (which the user drags) and CDPIValueShowControl (which only
// reports clicks).
class CDpiBar : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::Slider; }
    std::optional<AccessibleNumber> AccessibleNumeric() const override;
    // The current index, 0 .. n - 1; dialogs write it directly.
    int currentIndex = 0;

    // The background and fill pictures; true when they loaded.
    bool SetBackgroundImage(const std::filesystem::path& relativeName);
    bool SetFillImage(const std::filesystem::path& relativeName);

    int TickCount() const { return tickCount_; }
    void SetTickCount(int tickCount) { tickCount_ = tickCount; }

    void Draw(Canvas& canvas, const Rect& paint) override;

protected:
    CDpiBar(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount, std::u16string text, int visible,
            int enabled, int locked);

private:
    static constexpr Slot kBackgroundSlot{0};
    static constexpr Slot kFillSlot{1};

    int tickCount_;
};

} // namespace tarvik
