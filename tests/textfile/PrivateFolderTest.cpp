/*
 * Checks that EnsurePrivateFolder makes a missing folder, together with its missing parent, and
 * narrows an existing folder to owner-only access (0700). A folder that is already stricter keeps
 * its bits. It must report failure when a plain file sits at the path or at one of its parents.
 * Each case gets a fresh temporary home.
 */
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "textfile/PrivateFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteBytes;

TEST(PrivateFolder, MakesTheFolderOnlyItsOwnerCanEnter)
{
    struct Case {
        const char* name;
        std::optional<fs::perms> before; // nothing: no folder yet
        fs::perms after;
    } const cases[] = {
        {"new", std::nullopt, fs::perms(0700)},
        {"everyone may look in", fs::perms(0755), fs::perms(0700)},
        {"the group may enter", fs::perms(0750), fs::perms(0700)},
        {"already private", fs::perms(0700), fs::perms(0700)},
        {"stricter than needed stays", fs::perms(0500), fs::perms(0500)},
    };
    // Each case builds its own temporary home, so one case's permissions never carry into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        const fs::path folder = home.Path() / "parent" / "GamingMouseData20230921A";
        if (c.before) {
            fs::create_directories(folder);
            fs::permissions(folder, *c.before);
        }
        // The call must succeed whether the folder was missing, too open or already private.
        EXPECT_TRUE(EnsurePrivateFolder(folder));
        EXPECT_EQ(fs::status(folder).permissions(), c.after);
        // Gives the owner full access again before the temporary home is removed at the end of the
        // iteration.
        fs::permissions(folder, fs::perms(0700));
    }
}

TEST(PrivateFolder, AFileInTheWayIsNoFolder)
{
    TempFolder home;
    WriteBytes(home.Path() / "data", "x");
    // A file at the path itself fails, and so does a path that would need that file as a parent
    // folder.
    EXPECT_FALSE(EnsurePrivateFolder(home.Path() / "data"));
    EXPECT_FALSE(EnsurePrivateFolder(home.Path() / "data" / "config"));
}

} // namespace
} // namespace tarvik
