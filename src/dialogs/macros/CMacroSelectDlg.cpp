#include "dialogs/macros/CMacroSelectDlg.h"

#include "dialogs/DialogIds.h"
#include "dialogs/macros/ListScrolling.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroNotice.h"
#include "macros/MacroStores.h"
#include "platform/VirtualKeys.h"
#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CEditShowList.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/CVScrollBar.h"

namespace tarvik {

namespace {

constexpr Rect kPanel{24, 53, 489, 324};
constexpr Rect kCaption{24, 35, 124, 52};
constexpr DialogButtonRow kButtons{{505, 3, 520, 18}, {232, 333, 297, 356}, std::nullopt};
constexpr Rect kTreeList{25, 54, 488, 323};
constexpr Rect kTreeBar{489, 53, 507, 324};

} // namespace

CMacroSelectDlg::CMacroSelectDlg(Platform& platform, WindowId owner)
    : CNoticeDlg(platform, owner, kDesignSize, MacroSkin::ManagerFrame, true)
{
}

void CMacroSelectDlg::CreateControls(const Rect&)
{
    AddControl(0, std::make_unique<CStaticText>(*this, MacroControlId::TreeCaption, ScaledRect(kCaption),
                                                kNormalTextColour, TextFormat::Left,
                                                Texts().Text(MacroText::TreeCaption)));
    AddButtonRow(kButtons);
    tree_ = AddControl(0, std::make_unique<CEditShowList>(*this, ScaledRect(kTreeList)));
    tree_->SetAccessibleName(Texts().Text(MacroText::TreeCaption));
    tree_->SetOpenFolderImage(MacroSkin::FolderOpen);
    tree_->SetClosedFolderImage(MacroSkin::FolderClosed);
    treeBar_ = AddControl(0, std::make_unique<CVScrollBar>(*this, MacroControlId::TreeScrollBar, ScaledRect(kTreeBar)));
    treeBar_->LoadArrows();
    // The chooser always opens with every folder closed and nothing selected.
    TheMacroLibrary().closeAllFolders();
    SelectedMacroLocation() = MacroItemLocation{};
    SyncScrollBar(*tree_, *treeBar_);
}

void CMacroSelectDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    DrawFrame(canvas, client);
    canvas.fillRect(ScaledRect(kPanel), kMacroPanelColour);
    DrawControls(canvas, client);
}

MessageResult CMacroSelectDlg::onMessage(std::uint32_t message, WParam wParam, LParam lParam)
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
        if (ScrollListByBar(*tree_, *treeBar_, lParam, wParam))
            host().invalidateAll(Window());
        return 0;
    default:
        return CNoticeDlg::onMessage(message, wParam, lParam);
    }
}

void CMacroSelectDlg::KeepSelectionVisible()
{
    tree_->EnsureVisible();
    SyncScrollBar(*tree_, *treeBar_);
    host().invalidateAll(Window());
}

void CMacroSelectDlg::Confirm()
{
    const MacroItem* item = TheMacroLibrary().itemAt(SelectedMacroLocation());
    if (item == nullptr || item->isFolder) {
        ShowMacroNotice(*this, MacroText::NoMacroSelected);
        return;
    }
    host().send(Owner(), MacroMessage::MacroChosen, 0, 0);
    OnOK();
}

bool CMacroSelectDlg::preTranslateKeyDown(int virtualKey)
{
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape
        || CNoticeDlg::preTranslateKeyDown(virtualKey);
}

void CMacroSelectDlg::onMouseWheel(int notches, Point p)
{
    if (tree_->GetRect().contains(p) && ScrollListBy(*tree_, *treeBar_, -notches))
        host().invalidateAll(Window());
}

} // namespace tarvik
