// Every secondary dialog and macro window, in each shipped language at each UI scale: every text
// it shows fits its box. The snapshots are kept for a person to look at.
#include "DialogFixture.h"

#include "device/SensorDpiTable.h"
#include "dialogs/CAddProfileDlg.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CColorPaletteDlg.h"
#include "dialogs/CDPIValueSettingDlg.h"
#include "dialogs/CFireKeyDlg.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "dialogs/CProgressBarDlg.h"
#include "dialogs/CQuickLaunchDlg.h"
#include "dialogs/CShortcutDlg.h"
#include "dialogs/macros/CActionKeyModifyDlg.h"
#include "dialogs/macros/CActionTimeModifyDlg.h"
#include "dialogs/macros/CMacroKeyOrFolderNameDlg.h"
#include "dialogs/macros/CMacroKeyRenameDlg.h"
#include "dialogs/macros/CMacroManagerDlg.h"
#include "dialogs/macros/CMacroSelectDlg.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroEditing.h"
#include "macros/MacroStores.h"
#include "settings/LanguageFile.h"
#include "settings/ProfileSettings.h"
#include "settings/SettingsStores.h"
#include "support/TempFolder.h"
#include "support/TextFit.h"
#include "ui/DialogResult.h"
#include "ui/UiScale.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarvik::test {
namespace {

// The sensor the DPI dialog's table is built for; the value is only passed to Build.
constexpr std::uint16_t kSensor = 0x3325;
// Where the macro manager's insert menu opens and where its tree list lies (design pixels).
constexpr Rect kInsertMenuButton{370, 250, 487, 264};
constexpr Rect kTreeList{24, 60, 160, 300};

struct Setting {
    const char* language; // its short name, for the snapshots
    const char* file;     // the shipped language file
    float scale;
};

// Lets gtest print a parameter in failure messages as, for example, "zh at 1.5".
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.language << " at " << setting.scale; }

// One window to open: how to make it, whether it should draw any text, and which menus to open
// while it runs.
struct Window {
    const char* name;
    std::function<std::unique_ptr<CDlgBase>(Platform&)> make;
    // The quick-launch chooser's captions are its pictures.
    bool drawsText = true;
    // The menus the window opens: each opens one into a popup slot of the window.
    std::vector<std::pair<const char*, std::function<int(WindowId)>>> menus = {};
};

// Parameterised by language and scale; SetUp loads both before any window is made.
class DialogTextFitTest : public DialogFixture, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override
    {
        // The macro and settings stores are reset, so windows that read them start from the same
        // state in every run.
        ResetMacroStores();
        ResetSettingsStores();
        sensorTable.Build(kSensor);
        // The scale is set first, and the same scale is passed to ReadLanguageFile, so texts are
        // loaded for the scale under test.
        SetUiScale(GetParam().scale);
        ASSERT_TRUE(ReadLanguageFile(std::filesystem::path(TARVIK_RUNTIME_DIR) / "lang" / GetParam().file, TheUiTexts(),
                                     GetParam().scale));
    }

    TempFolder temp;
    // Owner window for the quick-launch chooser, the one window here made with an owner.
    RecordingOwner owner{host};
    SensorDpiTable sensorTable;
    ProfileSettings profile;
    // Actions handed to the key and delay editors; they live in the fixture so the windows made
    // from them can refer to them.
    MacroAction keyAction = KeyAction('A', false);
    MacroAction delayAction = DelayAction(100);
};

TEST_P(DialogTextFitTest, EveryTextFitsItsBox)
{
    // Each window is built fresh by its factory. Each menu opener returns the popup slot it opened
    // into, so the popup can be found and checked as well.
    const Window windows[] = {
        {"attention",
         [](Platform& p) { return std::make_unique<CAttentionDlg>(p, UiText(150), UiText(151), kNoWindow); }},
        {"question",
         [](Platform& p) {
             auto question = std::make_unique<CAttentionDlg>(p, UiText(150), UiText(293), kNoWindow);
             // Offering Cancel makes this a second layout of the attention dialog to check.
             question->OfferCancel();
             return question;
         }},
        {"factory-reset", [](Platform& p) { return std::make_unique<CFirmwareResetDlg>(p, kNoWindow); }},
        {"progress", [](Platform& p) { return std::make_unique<CProgressBarDlg>(p, UiText(146), u"", kNoWindow); }},
        {"add-profile", [](Platform& p) { return std::make_unique<CAddProfileDlg>(p, kNoWindow, TheSettings()); }},
        {"dpi-value",
         [this](Platform& p) { return std::make_unique<CDPIValueSettingDlg>(p, kNoWindow, sensorTable, 10); }},
        {"rapid-fire", [](Platform& p) { return std::make_unique<CFireKeyDlg>(p, kNoWindow); }},
        {"quick-launch", [this](Platform& p) { return std::make_unique<CQuickLaunchDlg>(p, owner.window); }, false},
        {"shortcut", [](Platform& p) { return std::make_unique<CShortcutDlg>(p, kNoWindow); }},
        {"palette", [](Platform& p) { return std::make_unique<CColorPaletteDlg>(p, kNoWindow, 0x00FF8000); }},
        {"macro-manager",
         [this](Platform& p) { return std::make_unique<CMacroManagerDlg>(p, kNoWindow, temp.Path(), profile); },
         true,
         {{"insert-menu",
           [this](WindowId w) {
               // The click opens the insert menu, and the returned slot tells the test where to
               // find it.
               ClickAt(w, kInsertMenuButton);
               return kInsertMenuSlot;
           }},
          {"list-menu",
           [this](WindowId w) {
               host.RightClick(w, Centre(kTreeList));
               // Pending messages are processed so that whatever the right click queued has run
               // before the popup is looked up.
               host.ProcessPending();
               return kMacroListMenuSlot;
           }}}},
        {"macro-select", [](Platform& p) { return std::make_unique<CMacroSelectDlg>(p, kNoWindow); }},
        {"key-editor", [this](Platform& p) { return std::make_unique<CActionKeyModifyDlg>(p, kNoWindow, keyAction); }},
        {"delay-editor",
         [this](Platform& p) { return std::make_unique<CActionTimeModifyDlg>(p, kNoWindow, delayAction); }},
        {"new-macro",
         [](Platform& p) {
             return std::make_unique<CMacroKeyOrFolderNameDlg>(p, kNoWindow, CMacroKeyOrFolderNameDlg::Form::Macro);
         }},
        {"new-folder",
         [](Platform& p) {
             return std::make_unique<CMacroKeyOrFolderNameDlg>(p, kNoWindow, CMacroKeyOrFolderNameDlg::Form::Folder);
         }},
        {"rename-macro", [](Platform& p) { return std::make_unique<CMacroKeyRenameDlg>(p, kNoWindow, u"Macro"); }},
    };
    const Setting setting = GetParam();
    // Snapshots go under the test output folder, one per window, language and scale.
    const std::filesystem::path shots = std::filesystem::path(TARVIK_TEST_OUTPUT_DIR) / "dialogs";
    std::filesystem::create_directories(shots);
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const std::unique_ptr<CDlgBase> dialog = window.make(platform);
        int texts = 0;
        Play(*dialog, [&](WindowId w) {
            // Gives names such as "dpi-value-es-15.png". The scale times ten, cut to an integer,
            // keeps the dot out of the name.
            const std::string shot = std::string(window.name) + "-" + setting.language + "-"
                                     + std::to_string(int(setting.scale * 10)) + ".png";
            // The count of texts checked is kept so that the test can tell whether the window drew
            // anything.
            texts = ExpectTextsFit(platform.GetGraphics(), host, w, (shots / shot).string());
            for (const auto& [menu, open] : window.menus) {
                SCOPED_TRACE(menu);
                const OwnedWindow* popup = dialog->Popup(open(w));
                ASSERT_NE(popup, nullptr);
                // Each menu must draw at least one text, and its snapshot takes the window's file
                // name with the menu's name in front.
                EXPECT_GT(ExpectTextsFit(platform.GetGraphics(), host, popup->Window(),
                                         (shots / (std::string(menu) + "-" + shot)).string()),
                          0);
            }
            // Cancel ends the run from inside the script, so the next window can be played.
            host.EndModal(w, DialogResult::Cancel);
        });
        // A window meant to draw text must have drawn some, and the quick-launch chooser must have
        // drawn none.
        EXPECT_EQ(texts > 0, window.drawsText) << "the window was drawn: " << texts;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndScale, DialogTextFitTest,
                         testing::Values(Setting{"en", "Lan_EN.txt", 1.0f}, Setting{"en", "Lan_EN.txt", 1.5f},
                                         Setting{"en", "Lan_EN.txt", 2.0f}, Setting{"zh", "Lan.txt", 1.0f},
                                         Setting{"zh", "Lan.txt", 1.5f}, Setting{"zh", "Lan.txt", 2.0f},
                                         Setting{"es", "Lan_Sp.txt", 1.0f}, Setting{"es", "Lan_Sp.txt", 1.5f},
                                         Setting{"es", "Lan_Sp.txt", 2.0f}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             // Test names like "en_15", built the same way as the snapshot names.
                             return std::string(info.param.language) + "_" + std::to_string(int(info.param.scale * 10));
                         });

} // namespace
} // namespace tarvik::test
