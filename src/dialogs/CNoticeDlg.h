#pragma once

#include "dialogs/DialogButtonRow.h"
#include "ui/CDlgBase.h"

#include <filesystem>
#include <string>

namespace tarvik {

class CImageButton;

// What the small notice dialogs share: a design size and frame file, the frame drawn stretched to
// the design size at the UI scale, an entry in the open-dialog table while the window exists, and
// the skinned buttons they are made of.
class CNoticeDlg : public CDlgBase {
public:
    bool OnInitDialog() override;
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    void OnDestroy() override;

protected:
    CNoticeDlg(Platform& platform, WindowId owner, Size designSize, std::filesystem::path frameFile,
               bool registered);
    // The background: the average frame colour, then the frame file stretched to the design size.
    void DrawFrame(Canvas& canvas, const Rect& client);
    // For a window `extra` design pixels taller than its frame picture was drawn for: the frame's
    // rows from `top` to `bottom` (in the frame's own design pixels) take up the extra height, the
    // rows above and below keep theirs, so title strip, icons and button area keep their shape.
    void StretchFrameRows(int top, int bottom, int extra);
    // A push button with the two button pictures and a centred caption (empty: a picture only).
    CImageButton* AddButton(unsigned id, const Rect& designRect, const char* normal, const char* hover,
                            const std::u16string& caption);
    // The close button, OK and, when the row has a place for it, Cancel, in that order (which is
    // also the order Tab visits them in when they share a line).
    void AddButtonRow(const DialogButtonRow& row);

private:
    Size designSize_;
    std::filesystem::path frameFile_;
    int stretchTop_ = 0;
    int stretchBottom_ = 0;
    int stretchExtra_ = 0;
    bool registered_;
};

} // namespace tarvik
