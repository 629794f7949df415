#pragma once

#include "ui/controls/CTextButton.h"

namespace tarvik {

// A push button: a normal and a hover picture with the caption over them, or a three-cell strip
// from a compiled-in PNG (no caption). A click reports message id, wParam id, lParam 2.
class CImageButton final : public CTextButton {
public:
    CImageButton(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, unsigned textFormat,
                 int visible = 1, int enabled = 1, int locked = 0);

    // Skin pictures by name relative to the application folder; true when the picture loaded.
    using CButtonBase::SetNormalImage;
    using CButtonBase::SetHoverImage;
    // A strip of three cells (normal, hover, pressed) from the PNG resource; false, with nothing
    // changed, when the resource is missing.
    bool LoadStripFromResource(int resource);

    void Draw(Canvas& canvas, const Rect& paint) override;
    bool OnMouseMove(unsigned flags, Point p) override;
    void ReleaseImages() override;

private:
    void OnClick() override;

    std::unique_ptr<Image> strip_;
};

} // namespace tarvik
