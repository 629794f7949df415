#pragma once

#include "dialogs/macros/CMacroFieldDlg.h"
#include "macros/MacroAction.h"
#include "platform/KeyboardHookSink.h"

#include <cstdint>

namespace tarvik {

class CStaticText;

// The key editor: the key of a key action, chosen by pressing it. While the dialog is open the
// keyboard capture reports every key to it; the last key a macro can hold (a press or a release)
// is shown and taken on OK, which changes only the key code of the caller's action.
class CActionKeyModifyDlg final : public CMacroFieldDlg, private KeyboardHookSink {
public:
    // `action` is changed on OK only; it must outlive the dialog.
    CActionKeyModifyDlg(Platform& platform, WindowId owner, MacroAction& action);

    bool OnInitDialog() override;
    // Enter and Escape are keys to choose here, not commands.
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnCancel() override;
    void OnDestroy() override;

    std::uint8_t CurrentKey() const { return currentKey_; }

private:
    void CreateValueField() override;
    void Confirm() override;
    void StopCapture();
    void OnHookKey(int virtualKey, LParam event) override;

    MacroAction& action_;
    std::uint8_t currentKey_;
    CStaticText* keyName_ = nullptr;
    bool capturing_ = false;
};

} // namespace tarvik
