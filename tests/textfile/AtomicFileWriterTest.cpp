/*
 * Tests how AtomicFileWriter behaves on disk. They cover which leftover temporary files
 * RemoveStaleTemporaryFiles deletes, and show that a save killed before Commit leaves the target
 * as it was with only its temporary file behind. They also check that a committed file is
 * owner-only whatever mode it had before. Each test works in its own TempFolder.
 */
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "textfile/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// symlink_status reads the entry itself without following a link, so a link at the target would
// not report its target's permissions.
fs::perms PermissionsOf(const fs::path& path)
{
    return fs::symlink_status(path).permissions();
}

TEST(AtomicFileWriter, RemovesOnlyTheTemporaryFilesItsOwnNamingMakes)
{
    TempFolder folder;
    TempFolder outside;
    // Each name and whether cleanup must delete it. Only hidden names of the form
    // .<name>.tmp-<digits>-<digits>, with a non-empty name, qualify.
    struct Entry {
        const char* name;
        bool removed;
    } const entries[] = {
        {".config.ini.tmp-1234-0", true},
        {".MacroLibraryFile.mlf.tmp-99-17", true},
        {".default0.psf.tmp-1-2", true},
        {"config.ini", false},
        {"config.ini.tmp-1-0", false},   // not hidden
        {".config.ini.tmp-12a-0", false}, // not a process number
        {".config.ini.tmp-12-", false},   // no counter
        {".tmp-1-0", false},              // no file name before the marker
        {".notes", false},
    };
    for (const Entry& entry : entries)
        WriteBytes(folder.Path() / entry.name, "bytes");
    // Things of the same name that are not regular files stay, and a link's target is untouched.
    fs::create_directory(folder.Path() / ".folder.tmp-1-0");
    WriteBytes(outside.Path() / "target", "outside");
    fs::create_symlink(outside.Path() / "target", folder.Path() / ".link.tmp-1-0");

    // Three of the nine names qualify. The folder and the link are not counted, although their
    // names match too.
    EXPECT_EQ(AtomicFileWriter::RemoveStaleTemporaryFiles(folder.Path()), 3);
    for (const Entry& entry : entries)
        EXPECT_EQ(fs::exists(folder.Path() / entry.name), !entry.removed) << entry.name;
    EXPECT_TRUE(fs::is_directory(folder.Path() / ".folder.tmp-1-0"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / ".link.tmp-1-0"));
    EXPECT_EQ(ReadBytes(outside.Path() / "target"), "outside");
}

TEST(AtomicFileWriter, TheFileOfASaveKilledBeforeItsRenameIsClearedAtTheNextStart)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "config.ini";
    WriteBytes(target, "old");
    // The save runs in a child process so it can die without Commit or destructors, as a crash
    // would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter writer(target);
        if (writer.Open())
            writer.Write(std::string(200000, 'x')); // more than one buffer: it reaches the disk
        ::_exit(0); // killed: no Commit, no destructor
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Two entries: the untouched config.ini and the temporary file the killed save left.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2) << "the killed save left its file";

    EXPECT_EQ(AtomicFileWriter::RemoveStaleTemporaryFiles(folder.Path()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(ReadBytes(target), "old");
}

TEST(AtomicFileWriter, EveryFileItWritesIsPrivateToItsOwnerWhateverWasThereBefore)
{
    // Each case gives an existing target a mode, or leaves it absent. After a commit the target
    // must be 0600 either way.
    struct Case {
        const char* name;
        std::optional<fs::perms> before; // nothing: no file yet
    } const cases[] = {
        {"new", std::nullopt},
        {"group and others may read", fs::perms(0644)},
        {"everyone may write", fs::perms(0666)},
        {"already private", fs::perms(0600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so no case sees another's file.
        TempFolder folder;
        const fs::path target = folder.Path() / "MacroLibraryFile.mlf";
        if (c.before) {
            WriteBytes(target, "old");
            fs::permissions(target, *c.before);
        }
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        writer.Write("new");
        ASSERT_TRUE(writer.Commit());
        EXPECT_EQ(PermissionsOf(target), fs::perms(0600));
        EXPECT_EQ(ReadBytes(target), "new");
    }
}

} // namespace
} // namespace tarvik
