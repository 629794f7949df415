#pragma once

#include "dialogs/CNoticeDlg.h"
#include "ui/popups/PopupResult.h"

#include <array>
#include <memory>
#include <optional>

namespace tarvik {

class EditField;

// Asks for the two rapid-fire values: the first 5..255, the second 0..255. A 100 ms timer keeps
// both at most 255 while the user types; OK applies the same clamp, refuses text that does not
// start with a digit and a first value below 5, then sends the owner ChooserMessage::RapidFireChosen
// with language text 26 and the bytes 30, first, second, and ends with OK. Close sends nothing.
class CFireKeyDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{429, 140};
    static constexpr int kFirstMinimum = 5;
    static constexpr int kMaximum = 255;

    CFireKeyDlg(Platform& platform, WindowId owner);
    ~CFireKeyDlg() override;

    // The block sent to the owner; nothing when the dialog ended without one.
    const std::optional<PopupResult>& Result() const { return result_; }

    bool OnInitDialog() override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void OnTimer(int timerId) override;
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnOK() override;
    void OnDestroy() override;

protected:
    void CreateControls(const Rect& client) override;

private:
    enum Field { First, Second };

    EditField& FieldOf(Field field) const { return *fields_[field]; }
    // Puts a value above 255 back to "255" and says so (first field, then second).
    void ClampValues();
    // A modal attention dialog with a language text; the clamp timer does nothing meanwhile.
    void ShowNotice(int text);

    std::array<std::unique_ptr<EditField>, 2> fields_;
    bool noticeOpen_ = false;
    bool digitsWarningPosted_ = false;
    std::optional<PopupResult> result_;
};

} // namespace tarvik
