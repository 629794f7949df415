#include "ConfigurationFile.h"

#include "CStdioFileEx.h"
#include "KeyValueLine.h"

namespace tarvik {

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

bool ReadConfigurationFile(const std::filesystem::path& path, Configuration& configuration)
{
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::Mode::Read))
        return false;
    std::u16string line;
    if (!file.ReadString(line) || line != kSettingHeader)
        return false;
    std::size_t index = 0;
    while (file.ReadString(line)) {
        if (index == configuration.pairs.size())
            return false;
        const std::optional<TextPair> pair = SplitKeyValue(line);
        if (!pair)
            return false;
        configuration.pairs[index++] = *pair;
    }
    return true;
}

} // namespace tarvik
