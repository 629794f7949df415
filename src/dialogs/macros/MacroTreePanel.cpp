/*
 * Lays out the macro library tree on a dialog: a caption, the tree list and a vertical scroll bar,
 * given in design pixels and scaled by ScaledRect. Create adds the controls, keeps raw pointers to
 * the list and bar, resets the library's folders and the shared selection, and syncs the bar. The
 * dialog owns the controls, and every other method dereferences list_ and bar_, which stay null
 * until Create runs.
 */
#include "dialogs/macros/MacroTreePanel.h"

#include "dialogs/macros/ListScrolling.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "macros/MacroStores.h"
#include "platform/Canvas.h"
#include "ui/CDlgBase.h"
#include "ui/UiScale.h"
#include "ui/controls/CEditShowList.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/CVScrollBar.h"

namespace tarvik {

namespace {

// Design pixels.
constexpr int kCaptionWidth = 100;
// The caption is 17 pixels high and ends 1 pixel above the panel's top.
constexpr int kCaptionHeight = 17;
constexpr int kCaptionGap = 1;
// The panel's edge frames the list.
constexpr int kListInset = 1;
// The bar sits outside the panel, from its right edge to 18 pixels beyond.
constexpr int kBarWidth = 18;

} // namespace

MacroTreePanel::MacroTreePanel(CDlgBase& dialog, const Rect& panel) : dialog_(dialog), panel_(panel) {}

void MacroTreePanel::Create()
{
    const std::u16string& caption = dialog_.Texts().Text(MacroText::TreeCaption);
    // The caption is placed upward from this bottom edge.
    const int captionBottom = panel_.top - kCaptionGap;
    dialog_.AddControl(0, std::make_unique<CStaticText>(
                              dialog_, MacroControlId::TreeCaption,
                              ScaledRect(panel_.left, captionBottom - kCaptionHeight, panel_.left + kCaptionWidth,
                                         captionBottom),
                              kNormalTextColor, TextFormat::Left, caption));
    // The list is inset by 1 pixel on every side, so the panel's fill shows as a frame around it.
    list_ = dialog_.AddControl(0, std::make_unique<CEditShowList>(
                                      dialog_, ScaledRect(panel_.left + kListInset, panel_.top + kListInset,
                                                          panel_.right - kListInset, panel_.bottom - kListInset)));
    list_->SetAccessibleName(caption);
    list_->SetOpenFolderImage(MacroSkin::FolderOpen);
    list_->SetClosedFolderImage(MacroSkin::FolderClosed);
    bar_ = dialog_.AddControl(0, std::make_unique<CVScrollBar>(
                                     dialog_, MacroControlId::TreeScrollBar,
                                     ScaledRect(panel_.right, panel_.top, panel_.right + kBarWidth, panel_.bottom)));
    bar_->LoadArrows();
    // Folders are closed and the selection cleared before SyncScrollBar, so the bar matches the
    // rows the tree shows.
    TheMacroLibrary().CloseAllFolders();
    SelectedMacroLocation() = MacroItemLocation{};
    SyncScrollBar(*list_, *bar_);
}

void MacroTreePanel::Draw(Canvas& canvas) const
{
    canvas.FillRect(ScaledRect(panel_), kMacroPanelColor);
}

bool MacroTreePanel::ScrollByBar(LParam event, WParam part) { return ScrollListByBar(*list_, *bar_, event, part); }

bool MacroTreePanel::ScrollByWheel(int notches, Point p)
{
    // Points outside the list's rectangle return false without scrolling; otherwise the notch
    // count is negated before scrolling.
    return list_->GetRect().Contains(p) && ScrollListBy(*list_, *bar_, -notches);
}

void MacroTreePanel::KeepSelectionVisible()
{
    // The list scrolls first and the bar then follows its new position.
    list_->EnsureVisible();
    SyncScrollBar(*list_, *bar_);
}

} // namespace tarvik
