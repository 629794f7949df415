/*
 * Implements the shared mouse state machine of the button-like controls and their picture slots.
 * The mouse handlers move the state between normal, hover and pressed, and fire OnPress and
 * OnClick, which by default notify the parent with the press and click events. Every loader goes
 * through Keep, which stores the picture in its slot and records the picture size that derived
 * drawing code uses.
 */
#include "ui/controls/CButtonBase.h"

#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"

namespace tarvik {
namespace {

constexpr std::array<ColorRef, 3> kLookTextColors{kNormalTextColor, kHoverTextColor, kPressedTextColor};

} // namespace

bool CButtonBase::OnMouseMove(unsigned, Point p)
{
    if (!FollowsHover())
        return false;
    // While the button is pressed, moves are ignored, so dragging out of it keeps the pressed look
    // until the release.
    return SetState(Inside(p) ? ButtonState::Hover : ButtonState::Normal);
}

bool CButtonBase::OnLButtonDown(unsigned, Point p)
{
    if (locked != 0 || !Inside(p))
        return false;
    // The state is set before OnPress runs, so a handler already sees Pressed. OnPress runs even
    // when the state did not change, and the return value only signals a repaint.
    const bool changed = SetState(ButtonState::Pressed);
    OnPress();
    return changed;
}

bool CButtonBase::OnLButtonUp(unsigned, Point p)
{
    if (locked != 0)
        return false;
    // A release outside the rectangle, such as after dragging off a pressed button, resets the
    // look without a click.
    if (!Inside(p))
        return SetState(ButtonState::Normal);
    const bool changed = SetState(ButtonState::Hover);
    OnClick();
    return changed;
}

void CButtonBase::ReleaseImages()
{
    // Emptied slots make HasImage false, but ImageSize keeps the last loaded size.
    for (auto& image : images_)
        image.reset();
}

void CButtonBase::OnPress()
{
    NotifyEvent(ControlEvent::Press);
}

void CButtonBase::OnClick()
{
    NotifyEvent(ControlEvent::Click);
}

bool CButtonBase::SetState(int state)
{
    // Returning false on an unchanged state lets callers skip a repaint.
    if (state_ == state)
        return false;
    state_ = state;
    return true;
}

bool CButtonBase::LoadImage(Slot slot, const std::filesystem::path& relativeName)
{
    return Keep(slot, LoadSkin(relativeName));
}

bool CButtonBase::SetNormalImage(const std::filesystem::path& relativeName)
{
    return LoadImage(Slot::Normal, relativeName);
}

bool CButtonBase::SetHoverImage(const std::filesystem::path& relativeName)
{
    return LoadImage(Slot::Hover, relativeName);
}

bool CButtonBase::SetCheckedImage(const std::filesystem::path& relativeName)
{
    // Checked and selected both use the Down slot, so loading one replaces the other.
    return LoadImage(Slot::Down, relativeName);
}

bool CButtonBase::SetSelectedImage(const std::filesystem::path& relativeName)
{
    return LoadImage(Slot::Down, relativeName);
}

bool CButtonBase::SetSelectedHoverImage(const std::filesystem::path& relativeName)
{
    return LoadImage(Slot::DownHover, relativeName);
}

bool CButtonBase::LoadResourceImage(Slot slot, int resource)
{
    auto image = Parent().GetPlatform().GetGraphics().LoadPngResource(resource);
    // A missing resource returns before Keep, so the slot keeps its old picture, unlike a failed
    // LoadImage.
    if (!image || image->IsNull())
        return false;
    return Keep(slot, std::move(image));
}

bool CButtonBase::Keep(Slot slot, std::unique_ptr<Image> image)
{
    auto& kept = images_[Index(slot)];
    // The result is stored before it is checked, so a failed picture replaces whatever the slot
    // held.
    kept = std::move(image);
    if (!kept || kept->IsNull())
        return false;
    // Each successful load overwrites the size, so with pictures of different sizes the last one
    // loaded wins.
    imageSize_ = {kept->Width(), kept->Height()};
    return true;
}

void CButtonBase::DrawImage(Canvas& canvas, Slot slot) const
{
    if (const auto& image = images_[Index(slot)])
        canvas.DrawImage(*image, rect_, Rect{0, 0, image->Width(), image->Height()});
}

Rect CButtonBase::StripCell(const Image& strip, int cell)
{
    // Integer division drops the remainder. A 100-pixel strip gives 33-pixel cells, cell 2 starts
    // at 66, and column 99 is never used.
    const int cellWidth = strip.Width() / kStripCellCount;
    return Rect::FromXywh(cell * cellWidth, 0, cellWidth, strip.Height());
}

ColorRef CButtonBase::TextColorOfLook(int look)
{
    // A look outside 0 to 2 makes at() throw std::out_of_range.
    return kLookTextColors.at(std::size_t(look));
}


} // namespace tarvik
