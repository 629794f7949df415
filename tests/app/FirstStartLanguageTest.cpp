// The language of a first start follows the desktop's locale; a selection once made stays.
#include "AppFixture.h"

#include "settings/CStdioFileEx.h"
#include "settings/LanguageFile.h"
#include "settings/SettingsConstants.h"

#include <cstdlib>
#include <optional>
#include <string>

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

    std::filesystem::path selectionFile() const { return dataFolder() / "config" / kLanguageSelectionFileName; }

    // The language the program's texts are in, by the name entry 0 gives it.
    std::u16string startAndReadLanguageName()
    {
        ResetSettingsStores();
        auto platform = platformAt(home);
        std::u16string name;
        run(*platform, [&](CTarvikDlg&) { name = UiText(TextId::kLanguageName); });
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
        EXPECT_EQ(startAndReadLanguageName(), c.languageName);
        EXPECT_EQ(ReadLanguageSelection(selectionFile()), c.code);
    }
}

TEST_F(FirstStartLanguageTest, AnExistingSelectionIsNeverChanged)
{
    {
        ScopedEnvironment lang("LANG", "en_GB.UTF-8");
        EXPECT_EQ(startAndReadLanguageName(), u"English");
    }
    ScopedEnvironment lang("LANG", "zh_CN.UTF-8");
    EXPECT_EQ(startAndReadLanguageName(), u"English");
    EXPECT_EQ(ReadLanguageSelection(selectionFile()), u"EN");
}

// A language file installed by an older version lacks the texts added since: they come from the
// program's own file, and the user's wording stays where there is one.
TEST_F(FirstStartLanguageTest, TextsMissingFromAnOlderFileComeFromTheProgram)
{
    ScopedEnvironment lang("LANG", "es_ES.UTF-8");
    startAndReadLanguageName(); // installs the files
    const std::filesystem::path file = dataFolder() / "config" / LanguageFileName(u"SP");
    CStdioFileEx older;
    ASSERT_TRUE(older.Open(file, CStdioFileEx::Mode::Write));
    older.WriteString(std::u16string(kSettingHeader) + u"\n0=Español\n150=Aviso propio\n");
    ASSERT_TRUE(older.Close());

    ResetSettingsStores();
    auto platform = platformAt(home);
    run(*platform, [&](CTarvikDlg&) {
        EXPECT_EQ(UiText(150), u"Aviso propio");
        EXPECT_EQ(UiText(277), u"Hay cambios esperando al ratón");
    });
}

} // namespace
} // namespace tarvik
