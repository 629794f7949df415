/*
 * Saves and loads the configuration as a header plus key=value lines through CStdioFileEx. Saving
 * builds the whole text first and writes it in one call, so Close replaces the file only with a
 * complete text. Loading fills pairs in file order and reports the first line that breaks the
 * format.
 */
#include "ConfigurationFile.h"

#include "textfile/CStdioFileEx.h"
#include "textfile/KeyValueLine.h"

namespace tarvik {
namespace {

constexpr const char* kNoHeader = "line 1 is not the section header";

} // namespace

bool WriteConfigurationFile(const std::filesystem::path& path, const Configuration& configuration)
{
    std::u16string text(kSettingHeader);
    text += u'\n';
    for (const TextPair& pair : configuration.pairs) {
        text += pair.key;
        text += u'=';
        text += pair.value;
        text += u'\n';
    }
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::Mode::Write))
        return false;
    file.WriteString(text);
    return file.Close();
}

ReadResult ReadConfigurationFile(const std::filesystem::path& path, Configuration& configuration)
{
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::Mode::Read))
        return file.OpenFoundNothing() ? ReadResult::Missing() : ReadResult::Stopped("cannot open: " + file.OpenProblem());
    std::u16string line;
    // Lines are compared as read, so a header ended by CR LF keeps its CR and does not match.
    if (!file.ReadString(line) || line != kSettingHeader)
        return ReadResult::Stopped(kNoHeader);
    std::size_t index = 0;
    while (file.ReadString(line)) {
        // Line numbers count the header as line 1.
        const std::string lineNumber = "line " + std::to_string(index + 2);
        // Checked before parsing, so a line past the seventeenth stops the read even if it is well
        // formed.
        if (index == configuration.pairs.size())
            return ReadResult::Stopped(lineNumber + " is one more than the configuration has");
        const std::optional<TextPair> pair = SplitKeyValue(line);
        if (!pair)
            return ReadResult::Stopped(lineNumber + " is not key=value");
        configuration.pairs[index++] = *pair;
    }
    return ReadResult::Whole();
}

} // namespace tarvik
