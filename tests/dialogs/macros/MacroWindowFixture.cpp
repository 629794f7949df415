/*
 * Sets up the shared fixture for the macro window tests. It resets the global stores, UI texts and
 * open-dialog table on construction and on teardown, and it scripts the modal dialogs the windows
 * open. Each Expect method queues one script on the host, which runs a script when a modal dialog
 * opens; the destructor fails the test if any script is left unplayed. Clicks go through Centre,
 * so rectangles are given at design size and scaled to the UI scale. The library helpers add items
 * through the global macro library and return their locations.
 */
#include "MacroWindowFixture.h"

#include "dialogs/CAttentionDlg.h"
#include "dialogs/macros/CMacroTextFieldDlg.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"
#include "ui/popups/CWndPopup.h"

namespace tarvik::test {

namespace {

// Texts 0 to 499 are set to TestText, so any text id a window uses in this range shows as "T<n>".
constexpr int kUiTextCount = 500;
// These are design rectangles of the OK and Cancel buttons of the text-field and key dialogs, and
// of a notice's OK and close buttons.
constexpr Rect kFieldOk{170, 70, 235, 93};
constexpr Rect kFieldCancel{240, 70, 305, 93};
constexpr Rect kNoticeOk{240, 70, 309, 90};
constexpr Rect kNoticeClose{300, 4, 315, 19};
// Tree rows and action rows are 20 design pixels high and start at y = 54.
constexpr int kRowHeight = 20;

} // namespace

std::u16string TestText(int number)
{
    // The string holds only ASCII digits and a letter, so widening each char to char16_t is
    // enough.
    const std::string ascii = "T" + std::to_string(number);
    return {ascii.begin(), ascii.end()};
}

MacroWindowFixture::MacroWindowFixture()
{
    // The scale, the stores and the open-dialog table are process-wide, so each test starts them
    // from a known state.
    SetUiScale(1.0f);
    ResetSettingsStores();
    ResetMacroStores();
    OpenDialogs().Clear();
    for (int n = 0; n < kUiTextCount; ++n)
        TheUiTexts().SetText(n, TestText(n));
    std::filesystem::create_directories(configFolder);
    // A host failure, such as an unscripted modal, fails the current test with the host's message.
    host.SetFailureHandler([](const std::string& message) { FAIL() << message; });
}

MacroWindowFixture::~MacroWindowFixture()
{
    // A script left over means a dialog the test expected never opened.
    EXPECT_EQ(host.UnplayedModalScripts(), 0u) << "a scripted dialog never opened";
    ResetMacroStores();
    ResetSettingsStores();
    OpenDialogs().Clear();
}

Point MacroWindowFixture::Centre(const Rect& design)
{
    const Rect r = ScaledRect(design.left, design.top, design.right, design.bottom);
    // Takes the integer midpoint of the scaled rectangle, rounding down for positive coordinates.
    // For example, a scaled left of 232 and right of 297 give 264.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void MacroWindowFixture::ExpectNotice(bool ok)
{
    host.ExpectModal([this, ok](WindowId w) {
        // The cast fails for any other kind of dialog, and the ASSERT reports it.
        auto* notice = dynamic_cast<CAttentionDlg*>(host.HandlerOf(w));
        ASSERT_NE(notice, nullptr) << "expected a notice";
        notices.push_back(notice->Message());
        Click(w, ok ? kNoticeOk : kNoticeClose);
    });
}

void MacroWindowFixture::ExpectQuestion(unsigned id)
{
    host.ExpectModal([this, id](WindowId w) {
        auto* question = dynamic_cast<CAttentionDlg*>(host.HandlerOf(w));
        ASSERT_NE(question, nullptr) << "expected a question";
        notices.push_back(question->Message());
        // A question must offer both OK and Cancel. The button to press is found by id and clicked
        // at the centre of its own rectangle, without design scaling.
        ASSERT_NE(question->FindControl(DialogControlId::Ok), nullptr);
        ASSERT_NE(question->FindControl(DialogControlId::Cancel), nullptr) << "a question can be declined";
        const Rect r = question->FindControl(id)->GetRect();
        host.Click(w, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    });
}

void MacroWindowFixture::ExpectTyping(std::u16string typed, bool ok)
{
    host.ExpectModal([this, typed = std::move(typed), ok](WindowId w) {
        auto* dialog = dynamic_cast<CMacroTextFieldDlg*>(host.HandlerOf(w));
        ASSERT_NE(dialog, nullptr) << "expected a dialog with a text field";
        FieldOf(dialog->Field()).Replace(typed);
        Click(w, ok ? kFieldOk : kFieldCancel);
    });
}

void MacroWindowFixture::ExpectKeys(std::vector<int> keys, bool ok)
{
    host.ExpectModal([this, keys = std::move(keys), ok](WindowId w) {
        for (const int key : keys) {
            // Zero and positive numbers are presses, and a negative number releases key -key.
            // Pending events are processed after each one, so the dialog sees the keys one at a
            // time in order.
            if (key >= 0)
                platform.GetKeyboardHook().Press(key);
            else
                platform.GetKeyboardHook().Release(-key);
            host.ProcessPending();
        }
        Click(w, ok ? kFieldOk : kFieldCancel);
    });
}

void MacroWindowFixture::ChooseFromMenu(CDlgBase& dialog, int slot, int code)
{
    auto* popup = dynamic_cast<CWndPopup*>(dialog.Popup(slot));
    ASSERT_NE(popup, nullptr) << "no menu in slot " << slot;
    const auto& items = popup->Items();
    // The item with the code is looked up among the popup's rows and clicked at its row's centre
    // in the popup's own window. ProcessPending then runs the command the click queued.
    const auto item = std::find_if(items.begin(), items.end(), [code](const PopupItem& i) { return i.code == code; });
    ASSERT_NE(item, items.end()) << "the menu offers no code " << code;
    const Point at{(item->row.left + item->row.right) / 2, (item->row.top + item->row.bottom) / 2};
    host.Click(popup->Window(), at);
    host.ProcessPending();
}

MacroItemLocation MacroWindowFixture::AddMacro(std::u16string_view name, MacroItemLocation where)
{
    // The library call is given `where`, and the location it holds afterwards is returned. Any
    // result other than Added fails the test.
    EXPECT_EQ(TheMacroLibrary().AddMacro(name, where), AddResult::Added);
    return where;
}

MacroItemLocation MacroWindowFixture::AddFolder(std::u16string_view name, MacroItemLocation where)
{
    EXPECT_EQ(TheMacroLibrary().AddFolder(name, where), AddResult::Added);
    return where;
}

MacroKey& MacroWindowFixture::MacroAt(const MacroItemLocation& location)
{
    return *TheMacroLibrary().ItemAt(location)->macro;
}

Rect MacroWindowFixture::ManagerTreeRow(int row)
{
    // Row n spans y = 54 + 20n to 54 + 20(n + 1), so row 1 is 74..94. The three row helpers differ
    // only in their x range.
    return {60, 54 + row * kRowHeight, 160, 54 + (row + 1) * kRowHeight};
}

Rect MacroWindowFixture::ChooserTreeRow(int row)
{
    return {100, 54 + row * kRowHeight, 400, 54 + (row + 1) * kRowHeight};
}

Rect MacroWindowFixture::ActionRow(int row) { return {200, 54 + row * kRowHeight, 320, 54 + (row + 1) * kRowHeight}; }

HeadlessEditField& FieldOf(EditField* field)
{
    // Text fields in these tests are headless ones, so any other kind fails the EXPECT.
    auto* headless = dynamic_cast<HeadlessEditField*>(field);
    EXPECT_NE(headless, nullptr);
    return *headless;
}

} // namespace tarvik::test
