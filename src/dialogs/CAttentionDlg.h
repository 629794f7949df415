#pragma once

#include "dialogs/CNoticeDlg.h"

#include <string>

namespace tarvik {

// A notice with an OK button: run modally by most callers, shown modelessly (and topmost) by the
// main window's connection check.
class CAttentionDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{319, 102};
    // The message band of kDesignSize holds this many lines; each further line makes the window
    // and the band taller by kLineHeight design pixels and moves the OK button down.
    static constexpr int kMessageLines = 2;
    static constexpr int kLineHeight = 16;

    // owner: none for the main window's own notices. messageLines: how many lines the message needs.
    CAttentionDlg(Platform& platform, std::u16string caption, std::u16string message, WindowId owner,
                  int messageLines = kMessageLines);

    // The design size of a notice whose message needs that many lines (at least kMessageLines).
    [[nodiscard]] static Size DesignSizeFor(int messageLines);

    // A second button left of OK that puts `text` on the clipboard, for a message that spells out
    // commands to run elsewhere. Call it before the window is created.
    void OfferCopy(std::u16string label, std::u16string text);
    // Makes the notice a question that Cancel (beside OK) declines, for an action that cannot be
    // undone. Call it before the window is created.
    void OfferCancel() { cancelable_ = true; }

    const std::u16string& Caption() const { return caption_; }
    const std::u16string& Message() const { return message_; }

    // A screen reader reads the message out as the notice opens.
    bool OnInitDialog() override;
    // Enter ends with OK, Escape with cancel, as a dialog's default keys do.
    bool PreTranslateKeyDown(int virtualKey) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    void CreateControls(const Rect& client) override;

private:
    std::u16string caption_;
    std::u16string message_;
    int extraHeight_; // design pixels below the standard band
    std::u16string copyLabel_;
    std::u16string copyText_;
    bool cancelable_ = false;
};

} // namespace tarvik
