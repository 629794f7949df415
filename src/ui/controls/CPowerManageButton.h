#pragma once

#include "ui/controls/CButtonBase.h"

#include <array>

namespace tarvik {

// The sleep-time fan (id 3500): a half disc of eight wedges for 3 to 10 minutes, drawn as the
// picture of the current value. A release inside a wedge makes its minutes the value and reports
// event 2; a release inside the rectangle but on no wedge changes nothing. The main window writes
// the value and reads it after event 2.
class CPowerManageButton final : public CButtonBase {
public:
    using Triangle = std::array<Point, 3>;

    CPowerManageButton(CDlgBase& parent, const Rect& rect, std::u16string text = {}, int visible = 1, int enabled = 1,
                       int locked = 0);

    // Minutes.
    int value = kInitialSleepMinutes;

    // The picture shown for `minutes` (3 .. 10); false when it did not load or the minutes are
    // not offered.
    bool SetValueImage(int minutes, const std::filesystem::path& relativeName);

    // The wedge of `minutes` (3 .. 10) in device pixels: the design triangle at the UI scale,
    // truncated, from the rectangle's top-left corner.
    Triangle WedgeOf(int minutes) const;
    // The minutes of the first wedge that holds p, or 0 when none does.
    int MinutesAt(Point p) const;

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnLButtonUp(unsigned flags, Point p) override;
    // A slider of minutes to a screen reader; Left and Right choose the wedge beside, Home and End
    // the first and last, as a click on that wedge would.
    AccessibleRole Role() const override { return AccessibleRole::Slider; }
    std::optional<AccessibleNumber> AccessibleNumeric() const override;
    std::optional<Point> KeyClickPoint(int virtualKey) const override;

private:
    static bool Offered(int minutes) { return minutes >= kFanFirstMinutes && minutes <= kFanLastMinutes; }
    static Slot SlotOf(int minutes) { return Slot{minutes - kFanFirstMinutes}; }
};

} // namespace tarvik
