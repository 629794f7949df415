#pragma once

#include "ui/CDlgBase.h"
#include "ui/popups/PopupResult.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvik {

// Asks for a program for the quick-launch function. Browse opens the open-file dialog (programs or
// all files); the program only keeps the chosen file's name and path and never starts anything.
// OK ends the dialog with OK, then sends the owner ChooserMessage::QuickLaunchChosen with
// wParam = PathParam(path) and lParam = the block (file name; 0F 00 00); both texts are empty
// when nothing was browsed. Close and cancel send nothing. Drawn unscaled from the program's own
// pictures.
class CQuickLaunchDlg final : public CDlgBase {
public:
    static constexpr Size kSize{305, 245};

    CQuickLaunchDlg(Platform& platform, WindowId owner);

    // The file chosen last: its name with extension, and its full path.
    const std::u16string& Name() const { return name_; }
    const std::u16string& Path() const { return path_; }
    // The block sent to the owner; nothing when the dialog ended without one.
    const std::optional<PopupResult>& Result() const { return result_; }

    bool OnInitDialog() override;
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;
    void OnOK() override;
    void OnDestroy() override;

protected:
    void CreateControls(const Rect& client) override;

private:
    void Browse();

    std::unique_ptr<Image> frame_;
    std::u16string name_;
    std::u16string path_;
    std::optional<PopupResult> result_;
};

} // namespace tarvik
