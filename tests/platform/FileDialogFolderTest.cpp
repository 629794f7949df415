/*
 * Checks where a file dialog opens. A requested folder wins; otherwise it opens in the folder of
 * the last remembered file, and otherwise in the home folder. Each case builds a fresh
 * FileDialogFolder, replays earlier choices through Remember, then asks StartFolder.
 */
#include "platform/FileDialogFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tarvik {
namespace {

TEST(FileDialogFolder, StartsInTheNamedFolderElseWhereTheUserChoseLastElseHome)
{
    const std::filesystem::path home = "/home/ann";
    struct Case {
        const char* name;
        std::vector<std::filesystem::path> chosen; // earlier choices, oldest first
        std::filesystem::path requested;
        std::filesystem::path expected;
    } const cases[] = {
        {"first dialog of the run", {}, "", "/home/ann"},
        {"after a choice", {"/opt/games/launcher"}, "", "/opt/games"},
        {"the last choice counts", {"/opt/games/launcher", "/srv/media/a.psf"}, "", "/srv/media"},
        {"a named folder wins", {"/opt/games/launcher"}, "/tmp/profiles", "/tmp/profiles"},
        {"a bare name moves nothing", {"/opt/games/launcher", "notes.txt"}, "", "/opt/games"},
    };
    for (const Case& c : cases) {
        // A new object per case keeps choices from one case out of the next.
        FileDialogFolder folder;
        for (const auto& file : c.chosen)
            folder.Remember(file);
        // The start is the parent of the last chosen file, as "/srv/media/a.psf" gives
        // "/srv/media". Remembering "notes.txt", which has no parent folder, leaves "/opt/games"
        // from the earlier choice.
        EXPECT_EQ(folder.StartFolder(c.requested, home), c.expected) << c.name;
    }
}

} // namespace
} // namespace tarvik
