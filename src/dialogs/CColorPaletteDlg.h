#pragma once

#include "dialogs/CNoticeDlg.h"

#include <memory>

namespace tarvik {

// Picks a colour from the palette picture: a press on either pick area takes the colour the
// dialog shows under the pointer (read from the dialog's own drawing, never from the screen),
// except the palette's ground colour between the swatches. OK or Enter keeps it; Escape does
// nothing; the close button drops it.
class CColorPaletteDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{500, 291};
    // The ground between the swatches: a press on it changes nothing.
    static constexpr ColorRef kGround = 0x0F0F0F;

    CColorPaletteDlg(Platform& platform, WindowId owner, ColorRef color);
    ~CColorPaletteDlg() override;

    // The colour taken by OK; the starting colour until then.
    ColorRef Color() const { return chosen_; }
    // The colour the dialog shows now.
    ColorRef CurrentColor() const { return current_; }

    bool OnInitDialog() override;
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnOK() override;

protected:
    void CreateControls(const Rect& client) override;

private:
    void ShowComponents();

    ColorRef current_;
    ColorRef chosen_;
    std::unique_ptr<Image> palette_;
};

} // namespace tarvik
