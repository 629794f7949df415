#pragma once

#include "LibraryDump.h"
#include "macros/MacroStores.h"
#include "platform/headless/HeadlessEditField.h"
#include "platform/headless/HeadlessPlatform.h"
#include "settings/ProfileSettings.h"
#include "support/TempFolder.h"
#include "ui/CDlgBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvik::test {

// UI text n reads "T<n>" during these tests.
std::u16string TestText(int number);

// The macro windows on the headless host at UI scale 1.0, with the program's skins, a fresh macro
// library and a config folder of their own. Every modal dialog the windows open is scripted
// before it opens; an unscripted one fails the test.
struct MacroWindowFixture : ::testing::Test {
    TempFolder temp;
    std::filesystem::path configFolder = temp.Path() / "config";
    HeadlessInstanceRegistry registry;
    HeadlessPlatform platform{registry, TARVIK_RUNTIME_DIR, temp.Path() / "home"};
    HeadlessWindowHost& host = platform.Host();
    ProfileSettings profile;
    // The messages of the notices shown, in order.
    std::vector<std::u16string> notices;

    MacroWindowFixture();
    ~MacroWindowFixture() override;

    // The centre of a design rectangle, at the UI scale.
    static Point Centre(const Rect& design);
    void Click(WindowId window, const Rect& design) { host.Click(window, Centre(design)); }

    // The next modal dialog is a notice: its message is written down and it ends with OK (or by
    // its close button).
    void ExpectNotice(bool ok = true);
    // The next modal dialog is a question: its message is written down, it offers OK and Cancel,
    // and it ends by the button with `id` (OK, Cancel or Close).
    void ExpectQuestion(unsigned id);
    // The next modal dialog is a name, rename or delay dialog: `typed` replaces its field's text
    // as the user would type it, then OK (or cancel) is clicked.
    void ExpectTyping(std::u16string typed, bool ok = true);
    // The next modal dialog is the key editor: the keys are pressed (negative: released) through
    // the scripted key capture, then OK (or cancel).
    void ExpectKeys(std::vector<int> keys, bool ok = true);
    // The next modal dialog runs `script`.
    void ExpectDialog(std::function<void(WindowId)> script) { host.ExpectModal(std::move(script)); }

    // Chooses the row with `code` of the popup the dialog keeps in `slot`, then lets the queued
    // command run.
    void ChooseFromMenu(CDlgBase& dialog, int slot, int code);

    // Library building: adds and returns the new item's location.
    MacroItemLocation AddMacro(std::u16string_view name, MacroItemLocation where = {});
    MacroItemLocation AddFolder(std::u16string_view name, MacroItemLocation where = {});
    MacroKey& MacroAt(const MacroItemLocation& location);

    // Rows of the tree list of the manager and the chooser, from the top.
    static Rect ManagerTreeRow(int row);
    static Rect ChooserTreeRow(int row);
    static Rect ActionRow(int row);
};

// The edit field of a window's dialog (a text dialog or the manager).
HeadlessEditField& FieldOf(EditField* field);

} // namespace tarvik::test
