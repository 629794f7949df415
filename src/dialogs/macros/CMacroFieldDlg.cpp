/*
 * Lays out the shared frame of the action edit dialogs and hands OK to the derived dialog.
 * CreateControls adds the title text, then the button row, and only then asks the derived class
 * for its value field, so the field can count on the buttons being there. A click on OK goes to
 * Confirm, which ends the dialog or stays; every other message falls through to CNoticeDlg.
 */
#include "dialogs/macros/CMacroFieldDlg.h"

#include "dialogs/DialogIds.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

namespace {

constexpr ColorRef kTitleColor = 0xFFFFFF;
// Right of the frame's warning sign, level with it, and left of the close button.
constexpr Rect kTitleRect{28, 8, 295, 28};
// The close button at the top right, then OK and cancel along the bottom, all in design units.
constexpr DialogButtonRow kButtons{{300, 4, 315, 19}, {170, 70, 235, 93}, Rect{240, 70, 305, 93}};
constexpr Rect kValueRect{11, 40, 306, 62};

} // namespace

CMacroFieldDlg::CMacroFieldDlg(Platform& platform, WindowId owner, int titleText, unsigned titleId)
    : CNoticeDlg(platform, owner, kDesignSize, MacroSkin::FieldFrame, true), titleText_(titleText), titleId_(titleId)
{
}

Rect CMacroFieldDlg::ValueFieldRect()
{
    // Scaled on each call, so the field follows the UI scale in force when it is created.
    return ScaledRect(kValueRect);
}

void CMacroFieldDlg::CreateControls(const Rect&)
{
    AddControl(0, std::make_unique<CStaticText>(*this, titleId_,
                                                ScaledRect(kTitleRect),
                                                kTitleColor, TextFormat::Left, Texts().Text(titleText_)));
    AddButtonRow(kButtons);
    CreateValueField();
}

MessageResult CMacroFieldDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    // Only the click event on OK is taken here. Returning 0 keeps the base from seeing it, so
    // Confirm alone decides whether the dialog ends.
    if (message == DialogControlId::Ok && lParam == ControlEvent::Click) {
        Confirm();
        return 0;
    }
    return CNoticeDlg::OnMessage(message, wParam, lParam);
}

} // namespace tarvik
