/*
 * Draws a DPI level bar in two passes. First the background picture goes at the scaled image size.
 * Then the fill picture's bottom rows go over it, up to a height taken from currentIndex and
 * tickCount_.
 */
#include "ui/controls/CDpiBar.h"

#include "ui/UiScale.h"
#include "ui/controls/BottomFill.h"

namespace tarvik {
CDpiBar::CDpiBar(CDlgBase& parent, unsigned id, const Rect& rect, int tickCount, std::u16string text, int visible,
                 int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
    , tickCount_(tickCount)
{
}

bool CDpiBar::SetBackgroundImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kBackgroundSlot, relativeName);
}

bool CDpiBar::SetFillImage(const std::filesystem::path& relativeName)
{
    return LoadImage(kFillSlot, relativeName);
}

void CDpiBar::Draw(Canvas& canvas, const Rect&)
{
    const Size size = ImageSize();
    // The background is drawn at the scaled image size from the top-left corner, not stretched
    // over rect_.
    if (const Image* background = Picture(kBackgroundSlot))
        canvas.DrawImage(*background, Rect::FromXywh(rect_.left, rect_.top, Scaled(size.width), Scaled(size.height)),
                         Rect{0, 0, background->Width(), background->Height()});
    // A tick count below 1 draws only the background and avoids dividing by zero.
    if (tickCount_ < 1)
        return;
    // Example: height 80, 8 ticks, index 3 gives 80 * 4 / 8 = 40, so the fill covers the lower
    // half; index 0 still shows one tick's height.
    const int fillHeight = rect_.Height() * (currentIndex + 1) / tickCount_;
    DrawBottomRows(canvas, Picture(kFillSlot), size, rect_, rect_.bottom - fillHeight);
}

std::optional<AccessibleNumber> CDpiBar::AccessibleNumeric() const
{
    // Range 0..n-1 with step 1; a tick count below 1 clamps the maximum to 0.
    return AccessibleNumber{double(currentIndex), 0, double(std::max(0, tickCount_ - 1)), 1};
}

} // namespace tarvik
