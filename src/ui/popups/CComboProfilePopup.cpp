/*
 * Draws and reports a seven-row profile list built from ProfileListRows. InitItems must run before
 * drawing or clicks: it adds the title, the five profile rows and the add row with codes 1..7 in
 * that order, so a row's index is its code minus one. DrawItems picks each row's look by
 * precedence: separator, title picture, add row, empty profile, current profile, then an ordinary
 * row with a hover fill. Left clicks go through ChooseItem and right releases through the Release
 * callback, and both skip the title and empty rows.
 */
#include "ui/popups/CComboProfilePopup.h"

#include "ui/UiScale.h"
#include "ui/controls/ControlConstants.h"

namespace tarvik {

namespace {

// The part of the title picture drawn, taken from its own top-left corner.
constexpr Rect kTitleImageArea{0, 0, kProfileTitleImageWidth, kProfileTitleImageHeight};

Rect IndentedTextArea(const Rect& row)
{
    // The left indent is scaled but the right margin is not.
    return {row.left + Scaled(kProfileTextIndent), row.top, row.right - kRowTextMargin, row.bottom};
}

Rect CentredTextArea(const Rect& row)
{
    return {row.left + kRowTextMargin, row.top, row.right - kRowTextMargin, row.bottom};
}

} // namespace

CComboProfilePopup::CComboProfilePopup(CDlgBase& owner, const std::filesystem::path& titleImage, ProfileListRows rows)
    : CWndPopup(owner, PopupKind::ComboProfile), rows_(std::move(rows)), title_(LoadSkin(titleImage))
{
}

void CComboProfilePopup::InitItems()
{
    AddItem(rows_.title, 0, CodeOf(kTitleRow), 0);
    for (int i = 0; i < ProfileListRows::kProfileRows; ++i)
        AddItem(rows_.profiles[std::size_t(i)], 0, CodeOf(kTitleRow + 1 + i), 0);
    AddItem(rows_.addProfile, 0, CodeOf(kAddRow), 0);
}

void CComboProfilePopup::DrawItems(Canvas& canvas, const Rect&)
{
    for (int i = 0; i < int(items_.size()); ++i) {
        const PopupItem& item = items_[std::size_t(i)];
        const bool hovered = i == hovered_;
        if (item.separator != 0) {
            canvas.FillRect(item.row, kSeparatorColor);
        } else if (i == kTitleRow) {
            canvas.DrawImage(*title_, item.row, kTitleImageArea);
            DrawRowText(canvas, item.text, IndentedTextArea(item.row), kNormalTextColor, TextFormat::Left);
        } else if (i == kAddRow) {
            canvas.FillRect(item.row, kProfileActionRowFill);
            DrawRowText(canvas, item.text, IndentedTextArea(item.row), hovered ? kHoverTextColor : kNormalTextColor,
                        TextFormat::Left);
        } else if (item.text.empty()) {
            canvas.FillRect(item.row, kProfileRowFill);
        } else if (i == rows_.currentRow) {
            canvas.FillRect(item.row, kProfileCurrentRowFill);
            DrawRowText(canvas, item.text, CentredTextArea(item.row), kNormalTextColor, TextFormat::Center);
        } else {
            canvas.FillRect(item.row, hovered ? kProfileHoverRowFill : kProfileRowFill);
            DrawRowText(canvas, item.text, CentredTextArea(item.row), hovered ? kHoverTextColor : kNormalTextColor,
                        TextFormat::Center);
        }
    }
}

void CComboProfilePopup::ChooseItem(int index)
{
    const PopupItem& item = items_[std::size_t(index)];
    // The add row is not excluded here, so a left click on it reports Click with code 7.
    if (index == kTitleRow || item.text.empty())
        return;
    // Example: clicking the second profile (index 2) sends Click with code 3.
    SendToOwner(NotifyMessage(), ProfileListReport::Click, item.code);
}

bool CComboProfilePopup::OnItemRButtonUp(int x, int y)
{
    return Release(x, y, [this](int index) {
        const PopupItem& item = items_[std::size_t(index)];
        // The add row is excluded only here, so it answers left clicks but not right clicks.
        if (index == kTitleRow || index == kAddRow || item.text.empty())
            return;
        SendToOwner(NotifyMessage(), ProfileListReport::RightClick, item.code);
    });
}

} // namespace tarvik
