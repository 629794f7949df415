#pragma once

#include "dialogs/CNoticeDlg.h"

#include <memory>
#include <string>

namespace tarvik {

class EditField;

// What the add and rename dialogs share: a prompt, a native field for the name, OK (or Enter)
// that refuses an empty name with an attention dialog and otherwise stores the name, and Escape
// that does nothing. The name loses any carriage return and line feed typed or pasted into it;
// beyond that it is kept exactly as typed.
class CProfileNameDlg : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{429, 140};

    ~CProfileNameDlg() override;

    // The name stored by OK; empty before.
    const std::u16string& Name() const { return name_; }

    bool OnInitDialog() override;
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnOK() override;
    void OnDestroy() override;

protected:
    void CreateControls(const Rect& client) override;
    struct Look {
        int prompt;       // language text
        Rect promptRect;  // design pixels
        Rect fieldRect;   // design pixels
    };
    CProfileNameDlg(Platform& platform, WindowId owner, const Look& look, std::u16string initialName);

    // Keeps the confirmed, non-empty name; false when it cannot be kept (the dialog then ends
    // with cancel).
    virtual bool Store(const std::u16string& name) = 0;

private:
    void Confirm();

    Look look_;
    std::u16string initialName_;
    std::u16string name_;
    std::unique_ptr<EditField> field_;
};

} // namespace tarvik
