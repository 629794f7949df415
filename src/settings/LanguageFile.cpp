/*
 * Picks and loads the UI texts of one language. LoadLanguage reads the language code from the
 * selection file, maps it to a language file name and reads that file's numbered texts into the
 * table. Only a fully read file then sets the UI font, chosen by comparing text entry
 * kLanguageName with the Chinese language name.
 */
#include "LanguageFile.h"

#include "textfile/CStdioFileEx.h"
#include "textfile/KeyValueLine.h"
#include "textfile/LineParsers.h"

#include "platform/Log.h"

namespace tarvik {
namespace {

UiFont FontFor(const UiTextTable& texts, float uiScale)
{
    if (texts.Text(TextId::kLanguageName) == kChineseLanguageName)
        return {std::u16string(kChineseFontFace), static_cast<int>(kChineseFontHeight * uiScale), kChineseFontCharset};
    return {std::u16string(kLatinFontFace), static_cast<int>(kLatinFontHeight * uiScale), kLatinFontCharset};
}

} // namespace

std::u16string ReadLanguageSelection(const std::filesystem::path& selectionFile)
{
    CStdioFileEx file;
    if (!file.Open(selectionFile, CStdioFileEx::Mode::Read))
        return {};
    std::u16string first;
    if (!file.ReadString(first))
        return {};
    // Without the header, the first line is taken to be the code itself.
    if (first != kLanguageSelectionHeader)
        return first;
    std::u16string second;
    if (!file.ReadString(second))
        return {};
    const std::optional<TextPair> pair = SplitKeyValue(second);
    return pair ? pair->value : second;
}

std::string_view LanguageFileName(std::u16string_view languageCode)
{
    if (languageCode == kEnglishLanguageCode)
        return kEnglishLanguageFileName;
    if (languageCode == kChineseLanguageCode)
        return kChineseLanguageFileName;
    // Empty and unknown codes fall here, so an unreadable selection file loads the Spanish file.
    return kSpanishLanguageFileName;
}

bool ReadLanguageFile(const std::filesystem::path& languageFile, UiTextTable& texts, float uiScale)
{
    // Logs the problem with the file path and yields false, so each exit below is a single return.
    const auto unread = [&languageFile](const std::string& problem) {
        LogError(LogArea::Files, "language file not read: " + problem, languageFile.string());
        return false;
    };
    CStdioFileEx file;
    if (!file.Open(languageFile, CStdioFileEx::Mode::Read))
        return unread(file.OpenProblem());
    std::u16string line;
    if (!file.ReadString(line) || line != kSettingHeader)
        return unread("the first line is not [Setting]");
    for (int lineNumber = 2; file.ReadString(line); ++lineNumber) {
        std::optional<TextPair> entry = SplitKeyValue(line);
        if (!entry)
            return unread("line " + std::to_string(lineNumber) + " is not number=text; the texts after it are left out");
        const std::int64_t number = DecimalValue(entry->key);
        // Numbers outside the table are skipped without stopping the read.
        if (number >= 0 && number < kUiTextCount)
            texts.SetText(static_cast<int>(number), std::move(entry->value));
    }
    texts.SetFont(FontFor(texts, uiScale));
    return true;
}

bool LoadLanguage(UiTextTable& texts, const std::filesystem::path& configFolder, float uiScale)
{
    const std::u16string code = ReadLanguageSelection(configFolder / kLanguageSelectionFileName);
    return ReadLanguageFile(configFolder / LanguageFileName(code), texts, uiScale);
}

} // namespace tarvik
