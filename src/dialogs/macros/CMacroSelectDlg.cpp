/*
 * A read-only chooser over the shared macro library tree. Clicks on the tree keep its selection in
 * view, and the tree's scroll bar and the mouse wheel scroll it. OK checks the selection before
 * telling the owner. Both scroll paths repaint only when the tree actually moved.
 */
#include "dialogs/macros/CMacroSelectDlg.h"

#include "dialogs/DialogIds.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroNotice.h"
#include "macros/MacroStores.h"
#include "platform/VirtualKeys.h"
#include "ui/ControlEvents.h"

namespace tarvik {

namespace {

constexpr Rect kTreePanel{24, 53, 489, 324};
constexpr DialogButtonRow kButtons{{505, 3, 520, 18}, {232, 333, 297, 356}, std::nullopt};

} // namespace

CMacroSelectDlg::CMacroSelectDlg(Platform& platform, WindowId owner)
    : CNoticeDlg(platform, owner, kDesignSize, MacroSkin::ManagerFrame, true), tree_(*this, kTreePanel)
{
}

void CMacroSelectDlg::CreateControls(const Rect&)
{
    AddButtonRow(kButtons);
    tree_.Create();
}

void CMacroSelectDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    DrawFrame(canvas, client);
    tree_.Draw(canvas);
    DrawControls(canvas, client);
}

// Control notifications arrive with the control's id as the message and the event in lParam;
// anything not handled here goes to the base dialog.
MessageResult CMacroSelectDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case DialogControlId::Ok:
        if (lParam == ControlEvent::Click)
            Confirm();
        return 0;
    case ControlId::TreeList:
        if (lParam == ControlEvent::Click || lParam == ControlEvent::RightClick ||
            lParam == ControlEvent::DoubleClick)
            KeepSelectionVisible();
        return 0;
    case MacroControlId::TreeScrollBar:
        if (tree_.ScrollByBar(lParam, wParam))
            Host().InvalidateAll(Window());
        return 0;
    default:
        return CNoticeDlg::OnMessage(message, wParam, lParam);
    }
}

void CMacroSelectDlg::KeepSelectionVisible()
{
    tree_.KeepSelectionVisible();
    Host().InvalidateAll(Window());
}

void CMacroSelectDlg::Confirm()
{
    const MacroItem* item = TheMacroLibrary().ItemAt(SelectedMacroLocation());
    // A folder and a location holding no item are refused alike, and the dialog stays open.
    if (item == nullptr || item->isFolder) {
        ShowMacroNotice(*this, MacroText::NoMacroSelected);
        return;
    }
    // The owner is told while the selection still stands, before OnOK ends the dialog.
    Host().Send(Owner(), MacroMessage::MacroChosen, 0, 0);
    OnOK();
}

bool CMacroSelectDlg::PreTranslateKeyDown(int virtualKey)
{
    // Returning true for Enter and Escape swallows them, so neither reaches the base dialog's own
    // handling.
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape
        || CNoticeDlg::PreTranslateKeyDown(virtualKey);
}

void CMacroSelectDlg::OnMouseWheel(int notches, Point p)
{
    if (tree_.ScrollByWheel(notches, p))
        Host().InvalidateAll(Window());
}

} // namespace tarvik
