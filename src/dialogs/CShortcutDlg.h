#pragma once

#include "dialogs/CNoticeDlg.h"
#include "platform/KeyboardHookSink.h"
#include "ui/popups/PopupResult.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvik {

// Asks for a key combination: modifier boxes plus one key caught by the keyboard hook while the
// dialog is open. OK sends the owner ChooserMessage::KeyCombinationChosen with the label ("Ctrl+
// Shift+A") and the bytes 70, modifier bits, HID usage, when there is anything to send, and ends
// with OK then (cancel otherwise); close and cancel send nothing.
class CShortcutDlg final : public CNoticeDlg, private KeyboardHookSink {
public:
    static constexpr Size kDesignSize{429, 140};

    CShortcutDlg(Platform& platform, WindowId owner);

    // The block sent to the owner; nothing when the dialog ended without one.
    const std::optional<PopupResult>& Result() const { return result_; }
    // The name of the key caught last; empty before any.
    const std::u16string& KeyName() const { return keyName_; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    // Every key is a candidate for the shortcut, caught by the key capture: none moves the focus
    // or ends the dialog.
    bool PreTranslateKeyDown(int) override { return false; }

protected:
    void CreateControls(const Rect& client) override;

private:
    void OnHookKey(int virtualKey, LParam event) override;
    bool Checked(unsigned id) const;

    bool hookStarted_ = false;
    std::uint8_t keyCode_ = 0;
    std::u16string keyName_;
    std::optional<PopupResult> result_;
};

} // namespace tarvik
