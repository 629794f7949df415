#pragma once

#include "dialogs/CNoticeDlg.h"

#include <memory>

namespace tarvik {

class CSliderControl;
class EditField;
class SensorDpiTable;

// Sets one DPI level to a resolution of the sensor's table, on a slider or typed into a field
// (Enter or OK takes the first resolution not below the typed number). Left and Right step
// through the table; Escape and Enter never end it. After OK, Index() is the chosen table index.
// A table of fewer than two entries offers no choice: the dialog then ends at once with cancel.
class CDPIValueSettingDlg final : public CNoticeDlg {
public:
    static constexpr Size kDesignSize{429, 140};

    // startIndex: the level's current index, clamped into the table. The table must outlive the
    // dialog.
    CDPIValueSettingDlg(Platform& platform, WindowId owner, const SensorDpiTable& table, int startIndex);
    ~CDPIValueSettingDlg() override;

    // The index chosen by OK; the start index until then.
    int Index() const { return index_; }
    // The index the dialog shows now.
    int ShownIndex() const { return shown_; }

    bool OnInitDialog() override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void OnMouseMove(unsigned flags, Point p) override;
    bool PreTranslateKeyDown(int virtualKey) override;
    void OnOK() override;
    void OnDestroy() override;

protected:
    void CreateControls(const Rect& client) override;

private:
    int Count() const;
    std::u16string ResolutionText(int index) const;
    CSliderControl* Slider() const;
    // Makes the index the shown one: the hidden label and the field follow it.
    void Show(int index);
    // Reads the field and moves the slider to the first resolution not below it.
    void ApplyTypedValue();
    void MoveTo(int index);

    const SensorDpiTable& table_;
    int index_;
    int shown_;
    std::unique_ptr<EditField> field_;
};

} // namespace tarvik
