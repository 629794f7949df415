// What each menu reports for each of its rows: the result text and the three code bytes, sent
// with the owner's notify message and the opener id.

#include "PopupFixture.h"

#include "ui/popups/CComboActionInsertPopup.h"
#include "ui/popups/CComboLightingPopup.h"
#include "ui/popups/CComboPopup.h"
#include "ui/popups/CDPILockPopup.h"
#include "ui/popups/CDPIPopup.h"
#include "ui/popups/CMacroListPopup.h"
#include "ui/popups/CMultimediaPopup.h"
#include "ui/popups/COfficePopup.h"
#include "ui/popups/CProfileRKeyPopup.h"
#include "ui/popups/CWindowsManagePopup.h"

#include "settings/SettingsStores.h"

#include <algorithm>
#include <array>

namespace tarvik::test {
namespace {

using Codes = std::array<std::uint8_t, 3>;

// A row as the owner sees it: its code and text in the menu, and what choosing it reports.
struct Row {
    // code is matched against PopupItem::code, not the row's position; text and codes are what
    // choosing the row must give.
    int code;
    std::u16string text;
    Codes codes;
};

// name labels failures, open opens the menu in a fixture, and rows lists the rows to check in that
// menu.
struct Menu {
    const char* name;
    std::function<CWndPopup&(PopupFixture&)> open;
    std::vector<Row> rows;
};

// Shorthand for TestText(n), used to keep the long tables below readable.
std::u16string T(int n) { return TestText(n); }

using PopupResults = PopupFixture;

// For each menu, every listed row is found by its code and clicked. The result must carry the
// listed text and three bytes, and the dialog's last received message must have kOpenerId as
// wParam. In the function menu only the rows that assign are listed. Each DPI lock text is T(36)
// followed by a value from -200 to -1200, and its second byte equals the row code. The lighting
// menu's code 5 expects T(110), and its code 10 gives zero bytes.
TEST_F(PopupResults, EveryRowOfEveryMenuReportsItsTextAndCodes)
{
    const RowImages images = TestRowImages();
    const std::vector<Menu> menus{
        {"function menu (rows that assign)",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboPopup>(0, images); },
         {{1, T(20), {0x10, 0x01, 0x00}},
          {2, T(21), {0x10, 0x02, 0x00}},
          {3, T(22), {0x10, 0x04, 0x00}},
          {4, T(23), {0x10, 0x10, 0x00}},
          {5, T(24), {0x10, 0x08, 0x00}},
          {8, T(27), {0x30, 0x32, 0x03}},
          {14, T(33), {0x60, 0x04, 0x00}},
          {16, T(34), {0x00, 0x00, 0x00}}}},
        {"DPI",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CDPIPopup>(0, images); },
         {{1, T(40), {0x40, 0x02, 0x00}}, {2, T(41), {0x40, 0x03, 0x00}}, {3, T(42), {0x40, 0x01, 0x00}}}},
        {"DPI lock",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CDPILockPopup>(0, images); },
         {{1, T(36) + u"-200", {0x50, 1, 0}},
          {2, T(36) + u"-300", {0x50, 2, 0}},
          {3, T(36) + u"-400", {0x50, 3, 0}},
          {4, T(36) + u"-500", {0x50, 4, 0}},
          {5, T(36) + u"-600", {0x50, 5, 0}},
          {6, T(36) + u"-700", {0x50, 6, 0}},
          {7, T(36) + u"-800", {0x50, 7, 0}},
          {8, T(36) + u"-900", {0x50, 8, 0}},
          {9, T(36) + u"-1000", {0x50, 9, 0}},
          {10, T(36) + u"-1100", {0x50, 10, 0}},
          {11, T(36) + u"-1200", {0x50, 11, 0}}}},
        {"multimedia",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CMultimediaPopup>(0, images); },
         {{1, T(45), {0x80, 0x83, 0x01}},
          {2, T(46), {0x80, 0xB6, 0x00}},
          {3, T(47), {0x80, 0xB5, 0x00}},
          {4, T(48), {0x80, 0xB7, 0x00}},
          {5, T(49), {0x80, 0xCD, 0x00}},
          {6, T(50), {0x80, 0xE2, 0x00}},
          {7, T(51), {0x80, 0xE9, 0x00}},
          {8, T(52), {0x80, 0xEA, 0x00}},
          {9, T(53), {0x80, 0x8A, 0x01}},
          {10, T(54), {0x80, 0x92, 0x01}}}},
        {"office",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<COfficePopup>(0, images); },
         {{1, T(60), {0x70, 0x01, 0x06}},
          {2, T(61), {0x70, 0x01, 0x19}},
          {3, T(62), {0x70, 0x01, 0x1B}},
          {4, T(63), {0x70, 0x01, 0x04}},
          {5, T(64), {0x70, 0x01, 0x11}},
          {6, T(65), {0x70, 0x01, 0x16}},
          {7, T(66), {0x70, 0x01, 0x13}},
          {8, T(67), {0x70, 0x08, 0x08}},
          {9, T(68), {0x70, 0x01, 0x1D}}}},
        {"window management",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CWindowsManagePopup>(0, images); },
         {{1, T(75), {0x80, 0x94, 0x01}},
          {2, T(76), {0x70, 0x04, 0x3D}},
          {3, T(77), {0x70, 0x08, 0x07}},
          {4, T(78), {0x70, 0x08, 0x15}},
          {5, T(79), {0x70, 0x08, 0x51}},
          {6, T(80), {0x70, 0x08, 0x52}}}},
        {"profile menu",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CProfileRKeyPopup>(0, images); },
         {{1, T(90), {0, 0, 0}}, {2, T(91), {1, 0, 0}}, {3, T(92), {2, 0, 0}}, {4, T(93), {3, 0, 0}}}},
        {"lighting modes",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboLightingPopup>(0, images); },
         {{1, T(100), {1, 0, 0}},
          {2, T(101), {2, 0, 0}},
          {3, T(102), {3, 0, 0}},
          {4, T(103), {4, 0, 0}},
          {5, T(110), {5, 0, 0}},
          {6, T(105), {6, 0, 0}},
          {9, T(108), {9, 0, 0}},
          {10, T(109), {0, 0, 0}}}},
        {"insert menu",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CComboActionInsertPopup>(0, images); },
         {{0, T(20), {0, 0, 0}},
          {1, T(21), {1, 0, 0}},
          {2, T(22), {2, 0, 0}},
          {3, T(205), {3, 0, 0}},
          {4, T(206), {4, 0, 0}}}},
        {"macro list with a macro selected",
         [&](PopupFixture& f) -> CWndPopup& { return f.Open<CMacroListPopup>(0, images, MacroListSelection::Macro); },
         {{0, T(245), {0, 0, 0}},
          {1, T(246), {1, 0, 0}},
          {2, T(247), {2, 0, 0}},
          {3, T(248), {3, 0, 0}},
          {4, T(249), {4, 0, 0}},
          {5, T(250), {5, 0, 0}},
          {6, T(251), {6, 0, 0}},
          {7, T(252), {7, 0, 0}}}},
    };
    for (const Menu& menu : menus) {
        CWndPopup& popup = menu.open(*this);
        for (const Row& row : menu.rows) {
            // A search by code rather than an index, because some menus skip codes (the lighting
            // menu has no codes 7 and 8) and others start at 0.
            const auto item = std::find_if(popup.Items().begin(), popup.Items().end(),
                                           [&row](const PopupItem& i) { return i.code == row.code; });
            ASSERT_NE(item, popup.Items().end()) << menu.name << ", code " << row.code;
            ClickRow(popup, int(item - popup.Items().begin()));
            // A copy made before TakeResult, so that the wParam check uses the messages as they
            // stood after the click.
            const auto reports = dialog->received;
            const std::optional<PopupResult> result = TakeResult();
            ASSERT_TRUE(result) << menu.name << ", code " << row.code;
            EXPECT_EQ(result->text, row.text) << menu.name << ", code " << row.code;
            EXPECT_EQ(result->codes, row.codes) << menu.name << ", code " << row.code;
            EXPECT_EQ(reports.back().wParam, kOpenerId) << menu.name;
        }
        // Closes the popup and drains what it sent, so the next menu is opened with nothing
        // pending.
        dialog->ClosePopup(0);
        Host().ProcessPending();
        TakeSent();
    }
}

TEST_F(PopupResults, TheMacroListOffersTheCommandsThatFitTheSelection)
{
    struct Case {
        int selection;
        std::vector<int> codes;
    };
    // The offered codes depend on the selection: with nothing selected, 0, 1, 3, 6 and 7; with a
    // macro, all of 0 to 7; with a folder, every code except 2.
    for (const Case& c : {Case{MacroListSelection::Nothing, {0, 1, 3, 6, 7}},
                          Case{MacroListSelection::Macro, {0, 1, 2, 3, 4, 5, 6, 7}},
                          Case{MacroListSelection::Folder, {0, 1, 3, 4, 5, 6, 7}}}) {
        const auto& popup = Open<CMacroListPopup>(0, TestRowImages(), c.selection);
        std::vector<int> codes;
        for (const PopupItem& item : popup.Items()) {
            codes.push_back(item.code);
            // Each row's text is TestText(245 + code), whichever rows are left out.
            EXPECT_EQ(item.text, TestText(245 + item.code));
        }
        EXPECT_EQ(codes, c.codes) << "selection " << c.selection;
    }
}

TEST_F(PopupResults, OnlyTheSubmenuRowsOfTheFunctionMenuAreMarked)
{
    const auto& popup = Open<CComboPopup>(0, TestRowImages());
    std::vector<int> marked;
    for (const PopupItem& item : popup.Items()) {
        // Only rows with a nonzero mark count. They must be codes 6, 11, 12, 13 and 15, the rows
        // that send nothing when clicked.
        if (item.mark != 0)
            marked.push_back(item.code);
    }
    EXPECT_EQ(marked, (std::vector<int>{6, 11, 12, 13, 15}));
}

TEST_F(PopupResults, TheTextsAreTakenWhenThePopupIsMade)
{
    // Made directly instead of through the fixture's Open, so that a text can change between
    // making the popup and opening it.
    auto popup = std::make_unique<CDPIPopup>(*dialog, TestRowImages());
    // Text 40 is the DPI menu's first row (T(40) in the table above). It is changed after the
    // popup is made but before it is opened.
    TheUiTexts().SetText(40, u"changed later");
    const auto& opened = static_cast<CDPIPopup&>(
        CWndPopup::Open(std::move(popup), 0, Rect::FromXywh(0, 0, 10, 10), kNotifyMessage, kOpenerId));
    // The first row keeps the text it had when the popup was made, so the items are filled by the
    // constructor and not by Open.
    EXPECT_EQ(opened.Items()[0].text, TestText(40));
}

} // namespace
} // namespace tarvik::test
