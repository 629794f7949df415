/*
 * Runs the key-combination chooser. OnInitDialog clears the caught key and starts the keyboard
 * hook with this dialog as its sink. OnHookKey filters each hooked key through Catchable and shows
 * the key's name. OnOK reads the modifier boxes by their control ids and joins them with the
 * caught key into a label and a block for the owner. OnDestroy stops the hook only when Start
 * reported success.
 */
#include "dialogs/CShortcutDlg.h"

#include "buttons/ButtonConstants.h"
#include "buttons/KeyName.h"
#include "device/download/HidUsageTable.h"
#include "dialogs/ChooserMessages.h"
#include "dialogs/DialogIds.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/UiScale.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CStaticText.h"

#include <array>

namespace tarvik {

namespace {

constexpr ColorRef kTitleColor = 0xFFFFFF;
constexpr char16_t kKeyNameFace[] = u"Tahoma";

// Each entry gives a box's id, the rectangles of the check box and of its label, the name used for
// both the label and the screen-reader name, and the modifier bit it sets.
struct ModifierBox {
    unsigned id;
    Rect box;
    Rect label;
    const char16_t* name;
    std::uint8_t bit;
};

// In the order the label names them; the boxes are created in the order Shift, Ctrl, Alt, Win.
constexpr std::array kModifiers{
    ModifierBox{ShortcutControlId::Ctrl, {82, 72, 93, 83}, {97, 70, 127, 88}, u"Ctrl", ModifierBit::kCtrl},
    ModifierBox{ShortcutControlId::Shift, {25, 72, 36, 83}, {40, 70, 70, 88}, u"Shift", ModifierBit::kShift},
    ModifierBox{ShortcutControlId::Alt, {139, 72, 150, 83}, {154, 70, 184, 88}, u"Alt", ModifierBit::kAlt},
    ModifierBox{ShortcutControlId::Win, {196, 72, 207, 83}, {211, 70, 241, 88}, u"Win", ModifierBit::kWin},
};
// These are indexes into kModifiers: Shift (1), Ctrl (0), Alt (2), Win (3). They follow the boxes
// from left to right at x 25, 82, 139 and 196.
constexpr std::array kBoxCreationOrder{1, 0, 2, 3};

// The modifier keys themselves only ever set the boxes; mouse-action codes and keys the mouse
// cannot send are no keys here.
bool Catchable(int virtualKey)
{
    // The Windows keys and the range LShift..RMenu count as modifier keys.
    const bool modifier = virtualKey == VirtualKey::LWin || virtualKey == VirtualKey::RWin ||
                          (virtualKey >= VirtualKey::LShift && virtualKey <= VirtualKey::RMenu);
    const bool mouseAction = virtualKey >= MacroKeyCode::kLeftButton && virtualKey <= MacroKeyCode::kWheel;
    // For example, 0, any code above 0xFF, a modifier, a code in the mouse-action range and any
    // key that HidUsageOf maps to 0 are all refused.
    return virtualKey > 0 && virtualKey <= 0xFF && !modifier && !mouseAction &&
           HidUsageOf(std::uint8_t(virtualKey)) != 0;
}

} // namespace

CShortcutDlg::CShortcutDlg(Platform& platform, WindowId owner)
    : CNoticeDlg(platform, owner, kDesignSize, DialogSkin::CommonFrame, true)
{
}

bool CShortcutDlg::OnInitDialog()
{
    CNoticeDlg::OnInitDialog();
    keyCode_ = 0;
    keyName_.clear();
    // hookStarted_ records whether Start succeeded, so OnDestroy stops only a hook this dialog
    // started.
    hookStarted_ = GetPlatform().GetKeyboardHook().Start(Window(), *this);
    return true;
}

void CShortcutDlg::CreateControls(const Rect&)
{
    AddControl(0, std::make_unique<CStaticText>(*this, ShortcutControlId::Title, ScaledRect(20, 3, 230, 27),
                                                kTitleColor, TextFormat::Left,
                                                UiText(DialogText::KeyCombinationTitle)));
    AddButtonRow(kWideQuestionButtons);
    auto* keyName = AddControl(0, std::make_unique<CStaticText>(*this, ShortcutControlId::KeyName,
                                                                ScaledRect(25, 35, 183, 57), kNormalTextColor,
                                                                TextFormat::Left, u""));
    // Only the typeface changes; the label keeps its existing font height.
    keyName->SetFont(keyName->Font().height, kKeyNameFace);
    // Each box is added and then followed directly by its own label.
    for (const int index : kBoxCreationOrder) {
        const ModifierBox& m = kModifiers[std::size_t(index)];
        auto box = std::make_unique<CCheckButton>(*this, m.id, ScaledRect(m.box), u"", TextFormat::Left);
        box->SetNormalImage(DialogSkin::CheckNormal);
        box->SetHoverImage(DialogSkin::CheckHover);
        box->SetCheckedImage(DialogSkin::CheckChecked);
        box->SetAccessibleName(std::u16string(m.name));
        AddControl(0, std::move(box));
        AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Label, ScaledRect(m.label),
                                                    kNormalTextColor, TextFormat::Left, m.name));
    }
}

void CShortcutDlg::OnHookKey(int virtualKey, LParam)
{
    if (!Catchable(virtualKey))
        return;
    // Catchable has already limited the code to 1..0xFF, so the cast loses nothing.
    const auto code = std::uint8_t(virtualKey);
    // keyCode_ holds the HID usage, not the virtual key; the virtual key is used only for the
    // name.
    keyCode_ = HidUsageOf(code);
    keyName_ = tarvik::KeyName(code);
    if (auto* shown = dynamic_cast<CStaticText*>(FindControl(ShortcutControlId::KeyName))) {
        shown->SetCaption(keyName_);
        InvalidateRect(shown->GetRect());
    }
}

bool CShortcutDlg::Checked(unsigned id) const
{
    const auto* box = dynamic_cast<const CCheckButton*>(FindControl(id));
    return box && box->IsChecked();
}

void CShortcutDlg::OnOK()
{
    std::u16string label;
    std::uint8_t modifiers = 0;
    // The label follows the order of kModifiers, not the order the boxes were created. With Ctrl
    // and Alt checked and A caught, the label becomes "Ctrl+Alt+A".
    for (const ModifierBox& m : kModifiers) {
        if (Checked(m.id)) {
            label += m.name;
            label += u'+';
            modifiers |= m.bit;
        }
    }
    label += keyName_;
    // With boxes checked but no key caught, the text ends in '+', which is dropped: "Ctrl+Alt+"
    // becomes "Ctrl+Alt", sent with keyCode_ 0.
    if (!label.empty() && label.back() == u'+')
        label.pop_back();
    ReleaseAllImages();
    // No checked box and no caught key end the dialog with cancel and send nothing.
    if (label.empty()) {
        EndDialog(DialogResult::Cancel);
        return;
    }
    result_ = PopupResult{label, {FunctionType::kKey, modifiers, keyCode_}};
    // wParam is 0, so PathOf on this message gives null.
    Host().Send(Owner(), ChooserMessage::KeyCombinationChosen, 0, ResultParam(*result_));
    EndDialog(DialogResult::Ok);
}

void CShortcutDlg::OnDestroy()
{
    if (hookStarted_)
        GetPlatform().GetKeyboardHook().Stop();
    hookStarted_ = false;
    CNoticeDlg::OnDestroy();
}

} // namespace tarvik
