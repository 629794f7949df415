#pragma once

#include "dialogs/CNoticeDlg.h"

#include <string>

namespace tarvik {

// A notice with an OK button: run modally by most callers, shown modelessly (and topmost) by the
// main window's connection check.
class CAttentionDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{319, 102};

    // owner: none for the main window's own notices.
    CAttentionDlg(Platform& platform, std::u16string caption, std::u16string message, WindowId owner);

    const std::u16string& Caption() const { return caption_; }
    const std::u16string& Message() const { return message_; }

    void InitUI(const Rect& client) override;
    // Enter ends with OK, Escape with cancel, as a dialog's default keys do.
    bool preTranslateKeyDown(int virtualKey) override;

private:
    std::u16string caption_;
    std::u16string message_;
};

} // namespace tarvik
