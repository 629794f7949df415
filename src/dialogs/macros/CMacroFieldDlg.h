#pragma once

#include "dialogs/CNoticeDlg.h"

#include <string>

namespace tarvik {

// The layout the action edit dialogs share: a title, the close, OK and cancel buttons and a value
// field between them. OK runs Confirm; close and cancel end the dialog with cancel.
class CMacroFieldDlg : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{319, 102};

    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    void CreateControls(const Rect& client) override;
    CMacroFieldDlg(Platform& platform, WindowId owner, int titleText, unsigned titleId);

    // Creates the value field (at ValueFieldRect) once the buttons exist.
    virtual void CreateValueField() = 0;
    // OK: take the value and end the dialog, or stay.
    virtual void Confirm() = 0;
    // The value field's place, at the UI scale.
    static Rect ValueFieldRect();

private:
    int titleText_;
    unsigned titleId_;
};

} // namespace tarvik
