// The language of a first start follows the desktop's locale; a selection once made stays.
#include "AppFixture.h"

#include "settings/LanguageFile.h"
#include "settings/SettingsConstants.h"
#include "textfile/CStdioFileEx.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tarvik {
namespace {

// Sets one environment variable for the scope and restores what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct FirstStartLanguageTest : test::AppFixture {
    ScopedEnvironment lcAll{"LC_ALL", nullptr};
    ScopedEnvironment lcMessages{"LC_MESSAGES", nullptr};

    std::filesystem::path SelectionFile() const { return DataFolder() / "config" / kLanguageSelectionFileName; }

    // The language the program's texts are in, by the name entry 0 gives it.
    std::u16string StartAndReadLanguageName()
    {
        ResetSettingsStores();
        auto platform = PlatformAt(home);
        std::u16string name;
        Run(*platform, [&](CTarvikDlg&) { name = UiText(TextId::kLanguageName); });
        return name;
    }
};

TEST_F(FirstStartLanguageTest, TheFirstStartSpeaksTheLocalesLanguage)
{
    const struct {
        const char* lang;
        std::u16string_view code;
        std::u16string_view languageName;
    } cases[] = {
        {"zh_CN.UTF-8", u"CN", u"中文"},
        {"es_ES.UTF-8", u"SP", u"Español"},
        {"fr_FR.UTF-8", u"EN", u"English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        std::filesystem::remove_all(home);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(StartAndReadLanguageName(), c.languageName);
        EXPECT_EQ(ReadLanguageSelection(SelectionFile()), c.code);
    }
}

TEST_F(FirstStartLanguageTest, AnExistingSelectionIsNeverChanged)
{
    {
        ScopedEnvironment lang("LANG", "en_GB.UTF-8");
        EXPECT_EQ(StartAndReadLanguageName(), u"English");
    }
    ScopedEnvironment lang("LANG", "zh_CN.UTF-8");
    EXPECT_EQ(StartAndReadLanguageName(), u"English");
    EXPECT_EQ(ReadLanguageSelection(SelectionFile()), u"EN");
}

// A language file installed by an older version lacks the texts added since: they come from the
// program's own file, and the user's wording stays where there is one.
TEST_F(FirstStartLanguageTest, TextsMissingFromAnOlderFileComeFromTheProgram)
{
    ScopedEnvironment lang("LANG", "es_ES.UTF-8");
    StartAndReadLanguageName(); // installs the files
    const std::filesystem::path file = DataFolder() / "config" / LanguageFileName(u"SP");
    CStdioFileEx older;
    ASSERT_TRUE(older.Open(file, CStdioFileEx::Mode::Write));
    older.WriteString(std::u16string(kSettingHeader) + u"\n0=Español\n150=Aviso propio\n");
    ASSERT_TRUE(older.Close());

    ResetSettingsStores();
    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg&) {
        EXPECT_EQ(UiText(150), u"Aviso propio");
        EXPECT_EQ(UiText(277), u"Hay cambios esperando al ratón");
    });
}

// The program's own file of the chosen language is gone and the user's copy is damaged: the window
// speaks English instead of showing blank captions, and the log says which files and why.
TEST_F(FirstStartLanguageTest, UnreadableLanguageFilesFallBackToTheProgramsEnglish)
{
    ScopedEnvironment lang("LANG", "zh_CN.UTF-8");
    const std::filesystem::path application = temp.Path() / "program";
    std::filesystem::create_directories(application / "lang");
    std::filesystem::create_directory_symlink(std::filesystem::path(TARVIK_RUNTIME_DIR) / "skins", application / "skins");
    std::filesystem::copy_file(std::filesystem::path(TARVIK_RUNTIME_DIR) / "lang" / "Lan_EN.txt",
                               application / "lang" / "Lan_EN.txt");
    std::filesystem::create_directories(DataFolder() / "config");
    CStdioFileEx damaged;
    ASSERT_TRUE(damaged.Open(DataFolder() / "config" / LanguageFileName(u"CN"), CStdioFileEx::Mode::Write));
    damaged.WriteString(u"not a language file\n");
    ASSERT_TRUE(damaged.Close());

    std::vector<std::string> log;
    const LogOutput previous = SetLogOutput({[&log](std::string_view line) { log.emplace_back(line); }, false});
    auto platform = std::make_unique<HeadlessPlatform>(registry, application, home);
    Run(*platform, [&](CTarvikDlg&) {
        EXPECT_EQ(UiText(TextId::kLanguageName), u"English");
        EXPECT_EQ(UiText(AppText::AttentionCaption), u"Attention");
    });
    SetLogOutput(previous);
    EXPECT_EQ(ReadLanguageSelection(SelectionFile()), u"CN") << "the user's choice stays";
    const auto logged = [&log](const std::string& file, const std::string& reason) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find("language file not read") != std::string::npos && line.find(file) != std::string::npos
                   && line.find(reason) != std::string::npos;
        });
    };
    EXPECT_TRUE(logged((application / "lang" / "Lan.txt").string(), "No such file"));
    EXPECT_TRUE(logged((DataFolder() / "config" / "Lan.txt").string(), "[Setting]"));
}

} // namespace
} // namespace tarvik
