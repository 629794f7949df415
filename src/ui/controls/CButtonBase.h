#pragma once

#include "ui/CControlBase.h"
#include "ui/controls/ControlConstants.h"

#include <array>
#include <filesystem>
#include <memory>

namespace tarvik {

// The common part of the button-like controls: the mouse state (ButtonState) with the shared rule
// for hover, press and release, and up to four skin pictures indexed by look.
//
// Shared rule: a move (unless locked or pressed) makes the state hover inside the rectangle and
// normal outside; a press inside (unless locked) makes it pressed and calls OnPress; a release
// (unless locked) inside makes it hover and calls OnClick, outside makes it normal. Each mouse call
// returns whether the state changed.
class CButtonBase : public CControlBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::PushButton; }
    using CControlBase::CControlBase;

    int State() const { return state_; }
    // Pixel size of the last picture that loaded; 0 × 0 before any did.
    Size ImageSize() const { return imageSize_; }

    bool OnMouseMove(unsigned flags, Point p) override;
    bool OnLButtonDown(unsigned flags, Point p) override;
    bool OnLButtonUp(unsigned flags, Point p) override;
    void ReleaseImages() override;

protected:
    // Picture slots; a class names the looks it has (a check button's Down is its checked look).
    // Controls with more pictures than looks (the gauges, the sleep-time fan) number their slots
    // from 0 up to kSlotCount - 1 themselves.
    enum class Slot { Normal = 0, Hover = 1, Down = 2, DownHover = 3 };
    // The sleep-time fan has the most pictures: one for each of its eight values.
    static constexpr int kSlotCount = 8;

    // A press inside: event 1 by default.
    virtual void OnPress();
    // A release inside: the class's click action, then event 2 by default.
    virtual void OnClick();

    bool Inside(Point p) const { return rect_.Contains(p); }
    // Hover follows the pointer only while the control is neither locked nor pressed.
    bool FollowsHover() const { return locked == 0 && state_ != ButtonState::Pressed; }
    // Returns whether the state changed.
    bool SetState(int state);

    // Loads a skin picture (a name relative to the application folder, as LoadSkin takes it) into
    // the slot. The slot holds the result even when loading failed: a failed picture draws nothing.
    // Returns whether it loaded; only a successful load changes ImageSize.
    bool LoadImage(Slot slot, const std::filesystem::path& relativeName);
    // The looks' pictures by name, as LoadImage takes them; true when the picture loaded. A class
    // makes public (`using`) those of the looks it has: a check or radio button's checked look and
    // a tab's or choice's selected look are both the down slot.
    bool SetNormalImage(const std::filesystem::path& relativeName);
    bool SetHoverImage(const std::filesystem::path& relativeName);
    bool SetCheckedImage(const std::filesystem::path& relativeName);
    bool SetSelectedImage(const std::filesystem::path& relativeName);
    bool SetSelectedHoverImage(const std::filesystem::path& relativeName);
    // As LoadImage, from a PNG compiled into the program. A missing resource leaves the slot as it
    // was and returns false.
    bool LoadResourceImage(Slot slot, int resource);
    // Whether the slot holds a picture object (one that failed to load counts).
    bool HasImage(Slot slot) const { return images_[Index(slot)] != nullptr; }
    // The slot's picture; null for an empty slot.
    const Image* Picture(Slot slot) const { return images_[Index(slot)].get(); }
    // The whole picture of the slot stretched to the rectangle; nothing for an empty slot.
    void DrawImage(Canvas& canvas, Slot slot) const;
    // Look 0, 1 or 2 as a slot (normal, hover, down).
    static Slot SlotOfLook(int look) { return Slot(look); }
    // Cell `cell` of a strip of three equal cells side by side, in picture pixels.
    static Rect StripCell(const Image& strip, int cell);
    // Text colour of a look: grey, white, yellow.
    static ColorRef TextColorOfLook(int look);

private:
    static std::size_t Index(Slot slot) { return std::size_t(slot); }
    bool Keep(Slot slot, std::unique_ptr<Image> image);

    int state_ = ButtonState::Normal;
    Size imageSize_;
    std::array<std::unique_ptr<Image>, kSlotCount> images_;
};

} // namespace tarvik
