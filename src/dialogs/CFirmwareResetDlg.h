#pragma once

#include "dialogs/CNoticeDlg.h"

namespace tarvik {

// Asks before the mouse is set back to its factory settings. OK confirms; anything else refuses.
class CFirmwareResetDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{429, 140};

    CFirmwareResetDlg(Platform& platform, WindowId owner);

    // Enter confirms; Escape does nothing, so a stray key never refuses by accident.
    bool PreTranslateKeyDown(int virtualKey) override;

protected:
    void CreateControls(const Rect& client) override;
};

} // namespace tarvik
