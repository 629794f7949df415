/*
 * Prepares the user's config folder on a first start and whenever files are gone. The selection
 * file is written, and each language file is copied from the program's folder, only where nothing
 * stands at the target name. Copies are written through AtomicFileWriter and committed only if the
 * target is still absent, so a file the user already has is not replaced.
 */
#include "LanguageInstaller.h"

#include "SettingsConstants.h"
#include "textfile/AtomicFileWriter.h"
#include "textfile/CStdioFileEx.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {
namespace {

constexpr std::string_view kLanguageFiles[] = {
    kEnglishLanguageFileName,
    kChineseLanguageFileName,
    kSpanishLanguageFileName,
};

std::optional<std::string> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Reads the whole file into memory; only a stream error, not the end of the file, counts as
    // failure.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Anything at that name counts, a link that leads nowhere included: the program never writes
// through it to wherever it points.
bool Present(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool CopyIfAbsent(const std::filesystem::path& source, const std::filesystem::path& target)
{
    // A target that is already present counts as success, whatever it holds.
    if (Present(target))
        return true;
    const std::optional<std::string> bytes = ReadBytes(source);
    if (!bytes)
        return false;
    AtomicFileWriter writer(target);
    if (!writer.Open())
        return false;
    writer.Write(*bytes);
    // A file that appeared meanwhile is the user's and wins.
    return writer.Commit(AtomicFileWriter::Replace::IfAbsent) || Present(target);
}

bool WriteSelectionIfAbsent(const std::filesystem::path& target, std::u16string_view language)
{
    return Present(target) || WriteLanguageSelection(target, language);
}

} // namespace

bool InstallLanguageFiles(const std::filesystem::path& programLangFolder, const std::filesystem::path& configFolder,
                          std::u16string_view firstStartLanguage)
{
    bool allPresent = WriteSelectionIfAbsent(configFolder / kLanguageSelectionFileName, firstStartLanguage);
    for (std::string_view name : kLanguageFiles)
        allPresent = CopyIfAbsent(programLangFolder / name, configFolder / name) && allPresent;
    return allPresent;
}

bool WriteLanguageSelection(const std::filesystem::path& target, std::u16string_view language)
{
    CStdioFileEx file;
    if (!file.Open(target, CStdioFileEx::Mode::Write))
        return false;
    std::u16string text(kLanguageSelectionHeader);
    // Gives two lines: the header, then key=language, each ended by LF.
    text.append(u"\n").append(kLanguageSelectionKey).append(u"=").append(language).append(u"\n");
    file.WriteString(text);
    return file.Close();
}

} // namespace tarvik
