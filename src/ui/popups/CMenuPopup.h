#pragma once

#include "ui/popups/CWndPopup.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

// One row of a menu table: its code, its text (UI text `uiText`, or `fixedText` when uiText is
// kFixedText), the code bytes its choice reports and whether it leads to a submenu.
struct MenuRow {
    static constexpr int kFixedText = -1;
    int code;
    int uiText;
    std::u16string_view fixedText;
    std::array<std::uint8_t, 3> codes;
    int mark = 0;
};

// The four row pictures, relative to the application folder: ordinary rows and marked rows,
// each normal and hovered.
struct RowImages {
    std::filesystem::path normal;
    std::filesystem::path hover;
    std::filesystem::path markedNormal;
    std::filesystem::path markedHover;
};

// The pictures the program's menus use.
RowImages MenuSkins();

// A popup whose rows come from a table and are drawn with row pictures: the hovered row in its
// hover picture with white text, the others in their normal picture with grey text; marked rows
// use the marked pictures. A chosen row reports its text and its table codes.
class CMenuPopup : public CWndPopup {
public:
    void DrawItems(Canvas& canvas, const Rect& client) override;
    void InitItems() override;

protected:
    // The texts are copied and the pictures loaded now.
    CMenuPopup(CDlgBase& owner, int kind, const RowImages& images, std::span<const MenuRow> rows);

    void FillResult(int index) override;
    const MenuRow& RowAt(int index) const { return rows_[std::size_t(index)]; }

private:
    std::vector<MenuRow> rows_;
    std::vector<std::u16string> texts_;
    std::unique_ptr<Image> normal_;
    std::unique_ptr<Image> hover_;
    std::unique_ptr<Image> markedNormal_;
    std::unique_ptr<Image> markedHover_;
};

} // namespace tarvik
