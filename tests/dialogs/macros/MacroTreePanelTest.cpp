/*
 * Places MacroTreePanel alone in a modeless PanelDialog and checks the controls it creates and
 * their rectangles. It also checks the state the panel resets on opening and how it scrolls by the
 * wheel. PanelDialog builds the panel over the given rectangle in its constructor, creates its
 * controls in CreateControls, and draws it before the dialog's own controls. The rectangles tested
 * are the ones the manager and the chooser use, so a layout change in the panel shows up here for
 * both windows.
 */
#include "MacroWindowFixture.h"

#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroTreePanel.h"
#include "settings/SettingsStores.h"
#include "ui/controls/CEditShowList.h"
#include "ui/controls/CVScrollBar.h"

namespace tarvik::test {
namespace {

// A dialog that is nothing but the panel.
class PanelDialog final : public CDlgBase {
public:
    PanelDialog(Platform& platform, const Rect& panelRect)
        : CDlgBase(platform, kNoWindow, TheUiTexts()), panel(*this, panelRect)
    {
    }
    MacroTreePanel panel;

protected:
    void CreateControls(const Rect&) override { panel.Create(); }
    void DrawWindow(Canvas& canvas, const Rect& client) override
    {
        panel.Draw(canvas);
        DrawControls(canvas, client);
    }
};

struct MacroTreePanelTest : MacroWindowFixture {
    struct Shown {
        unsigned id;
        Rect rect;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    // Lists the controls of list 0 in the order the dialog keeps them, each as its id and
    // rectangle, so a whole layout compares in one EXPECT_EQ.
    static std::vector<Shown> ControlsOf(const CDlgBase& dialog)
    {
        std::vector<Shown> shown;
        for (const auto& control : dialog.List(0))
            shown.push_back({control->Id(), control->GetRect()});
        return shown;
    }
};

// Lets GoogleTest print a Shown when a comparison fails.
std::ostream& operator<<(std::ostream& out, const MacroTreePanelTest::Shown& s)
{
    return out << s.id << " (" << s.rect.left << ", " << s.rect.top << ", " << s.rect.right << ", " << s.rect.bottom
               << ")";
}

TEST_F(MacroTreePanelTest, CaptionListAndBarStandWhereBothMacroWindowsHadThem)
{
    struct Case {
        const char* window;
        Rect panel;
        Rect list;
        Rect bar;
    };
    // The list sits one pixel inside the panel on each side, and an 18-pixel bar stands to its
    // right. For the manager, panel 24..169 gives list 25..168 and bar 169..187. The caption keeps
    // the same rectangle in both windows.
    const Case cases[] = {
        {"manager", {24, 53, 169, 324}, {25, 54, 168, 323}, {169, 53, 187, 324}},
        {"chooser", {24, 53, 489, 324}, {25, 54, 488, 323}, {489, 53, 507, 324}},
    };
    for (const Case& c : cases) {
        PanelDialog dialog(platform, c.panel);
        dialog.CreateModeless();
        EXPECT_EQ(ControlsOf(dialog), (std::vector<Shown>{{MacroControlId::TreeCaption, {24, 35, 124, 52}},
                                                          {ControlId::TreeList, c.list},
                                                          {MacroControlId::TreeScrollBar, c.bar}}))
            << c.window;
        EXPECT_EQ(dialog.panel.List().AccessibleName(), TestText(MacroText::TreeCaption)) << c.window;
        dialog.DestroyWindow();
    }
}

TEST_F(MacroTreePanelTest, OpensWithFoldersClosedAndNothingSelected)
{
    const MacroItemLocation folder = AddFolder(u"Folder");
    const MacroItemLocation macro = AddMacro(u"Combo", folder);
    // This is the same setup as in the chooser test: an open folder and a selected macro, both
    // undone when the panel is created.
    TheMacroLibrary().ItemAt(folder)->isOpen = true;
    SelectedMacroLocation() = macro;
    PanelDialog dialog(platform, {24, 53, 169, 324});
    dialog.CreateModeless();
    EXPECT_EQ(TheMacroLibrary().VisibleRowCount(), 1);
    EXPECT_EQ(SelectedMacroLocation().stage, kNoMacroStage);
    dialog.DestroyWindow();
}

TEST_F(MacroTreePanelTest, TheWheelScrollsOnlyOverTheListAndTheBarFollows)
{
    constexpr int kMacros = 60;
    // The names run "MAa", "MBa", …, "MZa", "MAb" and so on, unique for all 60 macros, which is
    // more than the list shows at once.
    for (int i = 0; i < kMacros; ++i)
        AddMacro(u"M" + std::u16string(1, char16_t(u'A' + i % 26)) + std::u16string(1, char16_t(u'a' + i / 26)));
    PanelDialog dialog(platform, {24, 53, 169, 324});
    dialog.CreateModeless();
    CEditShowList& list = dialog.panel.List();
    const auto* bar = dialog.FindControlAs<CVScrollBar>(MacroControlId::TreeScrollBar);
    ASSERT_NE(bar, nullptr);
    ASSERT_LT(list.VisibleRowCount(), kMacros);

    // Wheel input counts only over the list. Over the bar or outside the panel it is declined and
    // nothing scrolls.
    EXPECT_FALSE(dialog.panel.ScrollByWheel(-2, Centre({169, 53, 187, 324}))) << "over the bar";
    EXPECT_FALSE(dialog.panel.ScrollByWheel(-2, Centre({200, 100, 210, 110}))) << "beside the panel";
    EXPECT_EQ(list.firstVisibleRow, 0);

    // A wheel amount of -2 moves two rows down, and the bar's position follows the list's first
    // row.
    EXPECT_TRUE(dialog.panel.ScrollByWheel(-2, Centre({25, 54, 168, 323})));
    EXPECT_EQ(list.firstVisibleRow, 2);
    EXPECT_EQ(bar->Position(), 2);
    // A large upward amount stops at row 0. Further upward wheel at the top is declined.
    EXPECT_TRUE(dialog.panel.ScrollByWheel(1000, Centre({25, 54, 168, 323})));
    EXPECT_EQ(list.firstVisibleRow, 0);
    EXPECT_FALSE(dialog.panel.ScrollByWheel(1, Centre({25, 54, 168, 323}))) << "at the top";
    dialog.DestroyWindow();
}

} // namespace
} // namespace tarvik::test
