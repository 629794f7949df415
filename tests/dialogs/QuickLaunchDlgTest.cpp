/*
 * Checks the quick-launch dialog: the file browse and what OK reports to the owner. The file
 * dialogs are scripted with queued answers, one per Browse click, and RecordingOwner captures the
 * report with its label, codes and path. The shown path is read back from the dialog's static text
 * control.
 */
#include "dialogs/CQuickLaunchDlg.h"

#include "DialogFixture.h"

#include "dialogs/ChooserMessages.h"
#include "dialogs/DialogIds.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tarvik::test {
namespace {

// Unscaled, whatever the UI scale.
constexpr Point kOk{101, 212};
constexpr Point kCancel{184, 212};
constexpr Point kClose{283, 11};
constexpr Point kBrowse{269, 96};
// The codes every quick-launch report carries, whichever file was chosen.
constexpr std::array<std::uint8_t, 3> kQuickLaunchBytes{0x0F, 0x00, 0x00};

struct QuickLaunchDlgTest : DialogFixture {
    RecordingOwner owner{host};

    // A dynamic_cast to a reference throws std::bad_cast if the Path control is not a CStaticText,
    // so a changed control type fails loudly.
    std::u16string ShownPath(const CQuickLaunchDlg& dialog) const
    {
        return dynamic_cast<const CStaticText&>(*dialog.FindControl(QuickLaunchControlId::Path)).Caption();
    }
};

// The file name becomes the label and the full path is reported alongside it. A cancelled browse
// keeps the earlier choice, a later file replaces it, and line breaks are removed from both. OK
// without any file still reports, with both strings empty.
TEST_F(QuickLaunchDlgTest, OkSendsTheNameAndPathOfTheBrowsedFile)
{
    struct Case {
        const char* name;
        std::vector<std::optional<std::filesystem::path>> answers; // one browse per answer
        std::u16string fileName;
        std::u16string path;
    } const cases[] = {
        {"without browsing both are empty", {}, u"", u""},
        {"a program", {"/usr/bin/gimp"}, u"gimp", u"/usr/bin/gimp"},
        {"with an extension", {"/opt/tools/run.sh"}, u"run.sh", u"/opt/tools/run.sh"},
        {"a cancelled browse keeps the file", {"/usr/bin/gimp", std::nullopt}, u"gimp", u"/usr/bin/gimp"},
        {"the second file wins", {"/usr/bin/gimp", "/usr/bin/krita"}, u"krita", u"/usr/bin/krita"},
        {"line breaks in the name are dropped", {"/tmp/odd\r\nname"}, u"oddname", u"/tmp/oddname"},
        {"a cancelled browse", {std::nullopt}, u"", u""},
    };
    for (const Case& c : cases) {
        owner.reports.clear();
        CQuickLaunchDlg dialog(platform, owner.window);
        const int result = Play(dialog, [&](WindowId w) {
            for (const auto& answer : c.answers) {
                // The answer is queued before the click; std::nullopt stands for a browse the user
                // cancelled.
                platform.GetFileDialogs().Answer(answer);
                host.Click(w, kBrowse);
            }
            EXPECT_EQ(ShownPath(dialog), c.path) << c.name;
            host.Click(w, kOk);
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        ASSERT_EQ(owner.reports.size(), 1u) << c.name;
        const ChooserReport& report = owner.reports[0];
        EXPECT_EQ(report.message, ChooserMessage::QuickLaunchChosen) << c.name;
        EXPECT_EQ(report.block.text, c.fileName) << c.name;
        EXPECT_EQ(report.block.codes, kQuickLaunchBytes) << c.name;
        EXPECT_EQ(report.path, c.path) << c.name;
        // The report is sent only after the modal run has ended, so the owner never sees the
        // dialog still running.
        EXPECT_FALSE(report.chooserStillRunning) << c.name << ": the dialog ends before it reports";
        EXPECT_EQ(dialog.Name(), c.fileName) << c.name;
        EXPECT_EQ(dialog.Path(), c.path) << c.name;
    }
}

// One Browse makes exactly one request: the program filter first, with no starting folder and no
// default extension.
TEST_F(QuickLaunchDlgTest, BrowseOffersProgramsAndAllFilesFromTheFolderUsedLast)
{
    CQuickLaunchDlg dialog(platform, owner.window);
    Play(dialog, [&](WindowId w) {
        host.Click(w, kBrowse);
        host.Click(w, kOk);
    });
    ASSERT_EQ(platform.GetFileDialogs().Requests().size(), 1u);
    const FileDialogRequest& request = platform.GetFileDialogs().Requests()[0];
    EXPECT_EQ(request.filter, u"Programs (*);;All files (*)");
    EXPECT_TRUE(request.firstFilterPrograms);
    EXPECT_TRUE(request.initialFolder.empty()) << "the file dialogs pick the folder used last, else home";
    EXPECT_TRUE(request.defaultExtension.empty());
}

// A file is chosen before each button, so any report here would come from the cancelled dialog.
TEST_F(QuickLaunchDlgTest, CloseAndCancelSendNothing)
{
    for (const Point button : {kClose, kCancel}) {
        owner.reports.clear();
        CQuickLaunchDlg dialog(platform, owner.window);
        const int result = Play(dialog, [&](WindowId w) {
            EXPECT_EQ(OpenDialogs().At(0), w);
            platform.GetFileDialogs().Answer("/usr/bin/gimp");
            host.Click(w, kBrowse);
            host.Click(w, button);
        });
        EXPECT_EQ(result, DialogResult::Cancel);
        EXPECT_TRUE(owner.reports.empty());
        EXPECT_FALSE(dialog.Result());
        EXPECT_EQ(OpenDialogs().Count(), 0);
    }
}

// At twice the UI scale the client area stays 305 by 245, which is why the click points need no
// scaling.
TEST_F(QuickLaunchDlgTest, TheDialogKeepsItsSizeAtEveryScale)
{
    SetUiScale(2.0f);
    CQuickLaunchDlg dialog(platform, owner.window);
    Play(dialog, [&](WindowId w) {
        EXPECT_EQ(host.ClientRect(w).GetSize(), (Size{305, 245}));
        host.Click(w, kCancel);
    });
}

} // namespace
} // namespace tarvik::test
