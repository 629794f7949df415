#pragma once

#include "dialogs/CNoticeDlg.h"
#include "dialogs/macros/MacroTreePanel.h"

namespace tarvik {

// The macro chooser for a button: the macro library tree, read-only (folders still open and
// close). OK with a macro selected sends MacroMessage::MacroChosen to the owner, which then makes
// the macro at SelectedMacroLocation() the button's function, and ends the dialog with OK; with a
// folder or nothing selected a notice asks for a macro and the dialog stays. Close changes nothing.
class CMacroSelectDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{528, 365};

    // owner: the main window, which receives MacroMessage::MacroChosen.
    CMacroSelectDlg(Platform& platform, WindowId owner);

    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    // Enter and Escape close nothing here.
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnMouseWheel(int notches, Point p) override;

protected:
    void CreateControls(const Rect& client) override;

private:
    void Confirm();
    void KeepSelectionVisible();

    MacroTreePanel tree_;
};

} // namespace tarvik
