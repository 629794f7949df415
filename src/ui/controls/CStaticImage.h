#pragma once

#include "ui/controls/CButtonBase.h"

namespace tarvik {

// A picture stretched to the rectangle. Locked, so its state stays normal.
class CStaticImage final : public CButtonBase {
public:
    AccessibleRole Role() const override { return AccessibleRole::Graphic; }
    CStaticImage(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text = {}, int visible = 1,
                 int enabled = 1, int locked = 1);

    // A skin picture; true when it loaded.
    bool SetImage(const std::filesystem::path& relativeName);

    void Draw(Canvas& canvas, const Rect& paint) override;
};

} // namespace tarvik
