// The permission notice: what it advises follows what is installed, every file its commands name
// exists, paths survive the shell, and its commands reach the clipboard.
#include "app/PermissionAdvice.h"
#include "device/virtual/VirtualMouse.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/DialogIds.h"
#include "settings/SettingsConstants.h"

#include "AppFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace tarvik::test {
namespace {

namespace fs = std::filesystem;

// The words of a command, split at blanks outside single quotes, with the quotes taken off as a
// POSIX shell does.
std::vector<std::u16string> ShellWords(const std::u16string& command)
{
    // A small splitter that knows only single quotes, backslash and the plain space; double quotes
    // and tabs stay as ordinary characters.
    std::vector<std::u16string> words;
    std::u16string word;
    bool quoted = false;
    bool inWord = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char16_t c = command[i];
        // A quote opens or closes quoting and starts a word, so '' alone still yields an empty
        // word.
        if (c == u'\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == u'\\' && !quoted && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == u' ' && !quoted) {
            // Repeated blanks between words give no empty words, since a word is pushed only when
            // one is open.
            if (inWord)
                words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

TEST(ShellWord, KeepsEveryPathWholeThroughTheShell)
{
    // Paths with a space, an apostrophe, $, ;, *, a double quote and backticks must each come back
    // as one word.
    for (const std::u16string path : {u"/usr/share/tarvik/70-tarvik.rules", u"/home/ann/my build/bin/r.rules",
                                      u"/home/o'brien/bin/r.rules", u"/tmp/$HOME;rm -rf *", u"/tmp/a\"b`c`"}) {
        const std::vector<std::u16string> words = ShellWords(u"ls " + ShellWord(path) + u" /x");
        ASSERT_EQ(words.size(), 3u) << std::string(path.begin(), path.end());
        EXPECT_EQ(words[1], path);
    }
    // A path of plain characters is returned with no quotes added.
    EXPECT_EQ(ShellWord(u"/usr/share/tarvik/70-tarvik.rules"), u"/usr/share/tarvik/70-tarvik.rules");
}

// The rule folders of a machine, made up in a temporary folder; the program's files are those the
// build puts beside its executables.
struct PermissionAdviceTest : ::testing::Test {
    TempFolder temp;
    // The program's folder is the build's runtime folder, so the files the advice names are the
    // real ones; home is inside the temporary folder.
    HeadlessPaths paths{TARVIK_RUNTIME_DIR, temp.Path() / "home"};
    fs::path etc = temp.Path() / "etc" / "udev" / "rules.d";
    fs::path lib = temp.Path() / "usr" / "lib" / "udev" / "rules.d";

    // Both rule folders are made empty and set as the ones searched, the etc folder first.
    PermissionAdviceTest()
    {
        fs::create_directories(etc);
        fs::create_directories(lib);
        paths.SetDeviceRuleFolders({etc, lib});
    }
    // Any file with this one line counts; its contents are never read back.
    static void Write(const fs::path& path) { std::ofstream(path) << "# rule\n"; }
};

TEST_F(PermissionAdviceTest, WithoutTheRuleTheCommandsInstallTheCopyKeptWithTheProgram)
{
    // A rule of another name, and the program's rule outside the rule folders, both leave the rule
    // counted as not installed.
    Write(etc / "99-other.rules");
    Write(temp.Path() / "70-tarvik.rules"); // not a folder udev reads
    const PermissionAdvice advice = AdviseOnPermission(paths);
    EXPECT_FALSE(advice.ruleInstalled);
    ASSERT_EQ(advice.commands.size(), 3u);
    const std::vector<std::u16string> install = ShellWords(advice.commands[0]);
    ASSERT_EQ(install.size(), 6u);
    // The source, word 4, is checked on its own below; the destination is the literal system path,
    // not the temporary etc folder.
    EXPECT_THAT(install, testing::ElementsAre(u"sudo", u"install", u"-m", u"644", testing::_, u"/etc/udev/rules.d/"));
    EXPECT_EQ(fs::path(install[4]).filename(), "70-tarvik.rules");
    // The copy that the command installs must exist beside the program.
    EXPECT_TRUE(fs::is_regular_file(install[4])) << fs::path(install[4]);
    EXPECT_EQ(advice.commands[1], u"sudo udevadm control --reload-rules");
    EXPECT_EQ(advice.commands[2], u"sudo udevadm trigger --subsystem-match=hidraw --action=change");
}

TEST_F(PermissionAdviceTest, WithTheRuleInstalledTheCommandsOpenTheMouseThroughAGroup)
{
    for (const fs::path& folder : {etc, lib}) {
        SCOPED_TRACE(folder);
        // Between passes the etc copy is removed, so on the second pass only the lib folder holds
        // the rule.
        fs::remove_all(etc / "70-tarvik.rules");
        Write(folder / "70-tarvik.rules");
        const PermissionAdvice advice = AdviseOnPermission(paths);
        EXPECT_TRUE(advice.ruleInstalled);
        ASSERT_EQ(advice.commands.size(), 5u);
        EXPECT_EQ(advice.commands[0], u"sudo groupadd -f tarvik");
        // $USER is left in double quotes for the user's shell to fill in.
        EXPECT_EQ(advice.commands[1], u"sudo usermod -aG tarvik \"$USER\"");
        const std::vector<std::u16string> install = ShellWords(advice.commands[2]);
        ASSERT_EQ(install.size(), 6u);
        EXPECT_EQ(fs::path(install[4]).filename(), "71-tarvik-group.rules");
        EXPECT_TRUE(fs::is_regular_file(install[4])) << fs::path(install[4]);
        // The group rule gives the group that the commands add the user to.
        std::ifstream rule{fs::path(install[4])};
        const std::string text{std::istreambuf_iterator<char>(rule), {}};
        // The group rule grants the group the first commands create, and does not contain the mode
        // 0666.
        EXPECT_THAT(text, testing::HasSubstr("GROUP=\"tarvik\""));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("0666")));
    }
}

TEST_F(PermissionAdviceTest, TheMessageNamesTheReadmeOnlyWhereOneIsInstalled)
{
    const PermissionTexts texts{u"Denied.", u"Install:", u"Group:", u"More in"};
    const PermissionAdvice bare = AdviseOnPermission(paths);
    EXPECT_TRUE(bare.readme.empty());
    const std::u16string shown = ShownCommandLines(bare);
    // With no readme the message is the first text, a space, the install text, a newline and the
    // shown lines without their last character.
    EXPECT_EQ(PermissionMessage(bare, texts), u"Denied. Install:\n" + shown.substr(0, shown.size() - 1));
    // Lines break between the words of a command only; the words are the clipboard's.
    std::u16string copied;
    // Taking out U+2060 and turning U+2011 back into '-' must give exactly the clipboard's lines;
    // the shown text then has no plain '-', so its lines cannot break there.
    for (const char16_t c : shown)
        if (c != u'\u2060')
            copied += c == u'\u2011' ? u'-' : c;
    EXPECT_EQ(copied, CommandLines(bare));
    EXPECT_EQ(shown.find(u'-'), std::u16string::npos);

    // An install: the program's files in <prefix>/share/tarvik, the documentation beside them.
    const fs::path prefix = temp.Path() / "prefix";
    fs::create_directories(prefix / "share" / "tarvik");
    fs::create_directories(prefix / "share" / "doc" / "tarvik");
    Write(prefix / "share" / "doc" / "tarvik" / "README.md");
    // An install layout: program files in <prefix>/share/tarvik and the readme under
    // <prefix>/share/doc/tarvik, with the rule in etc so the group advice is given.
    HeadlessPaths installed{prefix / "share" / "tarvik", temp.Path() / "home"};
    installed.SetDeviceRuleFolders({etc});
    Write(etc / "70-tarvik.rules");
    const PermissionAdvice advice = AdviseOnPermission(installed);
    EXPECT_EQ(advice.readme, prefix / "share" / "doc" / "tarvik" / "README.md");
    // With a readme the shown lines stay whole, and "More in " and the readme's path follow them.
    EXPECT_EQ(PermissionMessage(advice, texts),
              u"Denied. Group:\n" + ShownCommandLines(advice) + u"More in " + advice.readme.u16string());
}

// The running program: the notice says what is true here and copies its commands.
struct PermissionNoticeTest : AppFixture {};

TEST_F(PermissionNoticeTest, TheNoticeAdvisesWhatIsTrueHereAndCopiesItsCommands)
{
    // Two passes, as in the window test: without the rule and then with it in the same folder.
    const fs::path rules = temp.Path() / "rules.d";
    fs::create_directories(rules);
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        ResetSettingsStores();
        if (installed)
            std::ofstream(rules / "70-tarvik.rules") << "# rule\n";
        auto platform = PlatformAt(home);
        platform->GetPaths().SetDeviceRuleFolders({rules});
        HeadlessWindowHost& host = platform->Host();
        VirtualMouse mouse{host};
        mouse.SetAccessDenied(true);
        mouse.Plug(DeviceIdentity::Cable);
        platform->SetHidTransport(mouse);
        Run(*platform, [&](CTarvikDlg& dialog) {
            host.Advance(AppTimer::ConnectionCheckDelayMs);
            const CAttentionDlg* notice = dialog.ConnectionNotice();
            ASSERT_NE(notice, nullptr);
            const std::u16string& message = notice->Message();
            // The message starts with the denied text followed by a space, before the advice that
            // fits this pass.
            EXPECT_TRUE(message.starts_with(UiText(TextId::kHidrawPermissionDenied) + u" ")) << fs::path(message);
            const std::u16string advice = UiText(installed ? AppText::AccessThroughGroup : AppText::InstallAccessRule);
            EXPECT_NE(message.find(advice), std::u16string::npos);

            const CControlBase* copy = notice->FindControl(DialogControlId::Copy);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->AccessibleName(), UiText(AppText::CopyCommands));
            const Rect r = copy->GetRect();
            // Clicking the centre of the Copy control puts the advised command lines on the
            // shell's clipboard.
            host.Click(notice->Window(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            const std::u16string clipboard = platform->GetShell().Clipboard();
            EXPECT_EQ(clipboard, CommandLines(AdviseOnPermission(platform->GetPaths())));
            const std::u16string shown = ShownCommandLines(AdviseOnPermission(platform->GetPaths()));
            // The shown lines, without their last character, must be in the message, so what is
            // copied is also what is read.
            EXPECT_NE(message.find(shown.substr(0, shown.size() - 1)), std::u16string::npos)
                << "the message shows what is copied";
            EXPECT_TRUE(host.GetWindowState(notice->Window()).visible) << "copying leaves the notice open";
        });
    }
}

} // namespace
} // namespace tarvik::test
