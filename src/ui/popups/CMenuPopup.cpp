/*
 * Turns a fixed MenuRow table into a skinned popup. The constructor copies the rows, resolves each
 * row's text once into texts_, which stays index-parallel to rows_, and loads the four row
 * pictures. InitItems, run when the window is created, adds one item per row in table order. A
 * choice reports the base text plus the row's code bytes.
 */
#include "ui/popups/CMenuPopup.h"

#include "settings/SettingsStores.h"
#include "ui/controls/ControlConstants.h"

namespace tarvik {

namespace {

constexpr Rect kRowImageArea{0, 0, kRowImageWidth, kRowImageHeight};

std::u16string TextOf(const MenuRow& row)
{
    // kFixedText (-1) selects the row's own string; any other value is a UI text id.
    return row.uiText == MenuRow::kFixedText ? std::u16string(row.fixedText) : UiText(row.uiText);
}

} // namespace

// Ordinary rows get the menu skins and marked rows the submenu skins, in RowImages field order.
RowImages MenuSkins() { return {kMenuNormalSkin, kMenuHoverSkin, kSubmenuNormalSkin, kSubmenuHoverSkin}; }

CMenuPopup::CMenuPopup(CDlgBase& owner, int kind, const RowImages& images, std::span<const MenuRow> rows)
    : CWndPopup(owner, kind),
      rows_(rows.begin(), rows.end()),
      normal_(LoadSkin(images.normal)),
      hover_(LoadSkin(images.hover)),
      markedNormal_(LoadSkin(images.markedNormal)),
      markedHover_(LoadSkin(images.markedHover))
{
    for (const MenuRow& row : rows_)
        texts_.push_back(TextOf(row));
}

void CMenuPopup::InitItems()
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        AddItem(texts_[i], 0, rows_[i].code, rows_[i].mark);
}

void CMenuPopup::FillResult(int index)
{
    CWndPopup::FillResult(index);
    // Overwrites all three of the family's initial code bytes, so a chosen row reports only its
    // own.
    result_.codes = RowAt(index).codes;
}

void CMenuPopup::DrawItems(Canvas& canvas, const Rect&)
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const PopupItem& item = items_[i];
        if (item.separator != 0) {
            canvas.FillRect(item.row, kSeparatorColor);
            continue;
        }
        const bool hovered = int(i) == hovered_;
        const Image& picture = item.mark != 0 ? (hovered ? *markedHover_ : *markedNormal_)
                                              : (hovered ? *hover_ : *normal_);
        canvas.DrawImage(picture, item.row, kRowImageArea);
        const Rect textArea{item.row.left + kRowTextMargin, item.row.top, item.row.right - kRowTextMargin,
                            item.row.bottom};
        DrawRowText(canvas, item.text, textArea, hovered ? kHoverTextColor : kNormalTextColor,
                    TextFormat::Center);
    }
}

} // namespace tarvik
