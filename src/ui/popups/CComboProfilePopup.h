#pragma once

#include "ui/popups/CWndPopup.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace tarvik {

// What the profile list shows: a title row, one row per visible profile (empty texts for the
// unused rows) and the row that adds a profile.
struct ProfileListRows {
    static constexpr int kProfileRows = 5;
    std::u16string title;
    std::array<std::u16string, kProfileRows> profiles;
    std::u16string addProfile;
    // Row index (1..5) of the current profile; -1 for none.
    int currentRow = -1;
};

// The profile list: row i has code i + 1, so the title is code 1, the profiles codes 2..6 and the
// add row code 7. Rows are flat fills (the title draws a picture). It reports by its notify
// message with lParam = the row's code: wParam 2 for a left click (not on the title or an empty
// row), wParam 11 for a right click (not on the title, the add row or an empty row).
class CComboProfilePopup final : public CWndPopup {
public:
    static constexpr int kTitleRow = 0;
    static constexpr int kAddRow = 6;

    CComboProfilePopup(CDlgBase& owner, const std::filesystem::path& titleImage, ProfileListRows rows);

    void DrawItems(Canvas& canvas, const Rect& client) override;
    void InitItems() override;
    bool OnItemRButtonUp(int x, int y) override;

private:
    void ChooseItem(int index) override;
    static int CodeOf(int row) { return row + 1; }

    ProfileListRows rows_;
    std::unique_ptr<Image> title_;
};

} // namespace tarvik
