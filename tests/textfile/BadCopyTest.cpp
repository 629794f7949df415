/*
 * Tests KeepBadCopy, which keeps a damaged file's bytes under a .bad name beside it. Also tests
 * how AtomicFileWriter refuses to replace a file that is held because no copy could be kept. The
 * BadCopy fixture gives each test a folder for config.ini and its .bad names, plus a second folder
 * for link targets that must stay untouched. Parameterized cases put obstacles at the .bad name.
 * FullDisk mounts a tiny tmpfs so that the copy fails for lack of room.
 */
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "textfile/AtomicFileWriter.h"
#include "textfile/BadCopy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// True when HeldDamagedFiles lists the path. The tests below expect that after KeepBadCopy fails,
// and not after a later write has kept a copy.
bool IsHeld(const fs::path& path)
{
    const std::vector<fs::path> held = HeldDamagedFiles();
    return std::find(held.begin(), held.end(), path) != held.end();
}

class BadCopy : public testing::Test {
protected:
    fs::path File() const { return folder_.Path() / "config.ini"; }
    fs::path Bad() const { return folder_.Path() / "config.ini.bad"; }
    fs::path Outside() const { return outside_.Path() / "elsewhere.ini"; }

    TempFolder folder_;
    TempFolder outside_;
};

TEST_F(BadCopy, AFileIsCopiedByteForByteAndStaysWhereItIs)
{
    // Nine bytes with an embedded NUL, CR and LF. A copy that stopped at NUL or changed line ends
    // would differ. The explicit length keeps the NUL.
    const std::string damaged("\xFF\xFE[Set\0\r\n", 9);
    WriteBytes(File(), damaged);
    EXPECT_TRUE(KeepBadCopy(File()));
    EXPECT_EQ(ReadBytes(Bad()), damaged);
    EXPECT_EQ(ReadBytes(File()), damaged);
    EXPECT_EQ(fs::status(Bad()).permissions(), fs::perms(0600));
}

TEST_F(BadCopy, AnOlderCopyIsReplacedAndALinkInItsPlaceIsNotFollowed)
{
    WriteBytes(Outside(), "someone else's");
    // A link already at the .bad name points outside the folder. KeepBadCopy must replace the link
    // itself, not write through it.
    fs::create_symlink(Outside(), Bad());
    WriteBytes(File(), "second damage");
    EXPECT_TRUE(KeepBadCopy(File()));
    EXPECT_FALSE(fs::is_symlink(Bad()));
    EXPECT_EQ(ReadBytes(Bad()), "second damage");
    EXPECT_EQ(ReadBytes(Outside()), "someone else's");

    // With a regular older copy now at .bad, a second call overwrites it instead of using another
    // name.
    WriteBytes(File(), "third damage");
    EXPECT_TRUE(KeepBadCopy(File()));
    EXPECT_EQ(ReadBytes(Bad()), "third damage");
}

TEST_F(BadCopy, WhatIsNotARegularFileIsMovedAsideSoTheNewFileTakesItsPlace)
{
    // Each case puts a non-regular entry at config.ini. KeepBadCopy must rename it to .bad as it
    // is, leaving config.ini free and the outside file's bytes unchanged.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file, const fs::path& outside);
        bool (*isKept)(const fs::path& bad);
    } const cases[] = {
        {"link to a file elsewhere", [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside, file); },
         [](const fs::path& bad) { return fs::is_symlink(bad); }},
        {"link to nothing", [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside.string() + ".gone", file); },
         [](const fs::path& bad) { return fs::is_symlink(bad); }},
        {"folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         [](const fs::path& bad) { return fs::is_directory(bad); }},
        {"fifo", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& bad) { return fs::is_fifo(bad); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(File());
        fs::remove_all(Bad());
        WriteBytes(Outside(), "outside");
        c.make(File(), Outside());
        EXPECT_TRUE(KeepBadCopy(File()));
        // symlink_status makes a dangling link at config.ini still count as present.
        EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
        EXPECT_TRUE(c.isKept(Bad()));
        EXPECT_EQ(ReadBytes(Outside()), "outside");
    }
}

TEST_F(BadCopy, AFileThatCannotBeReadIsMovedAside)
{
    // As root the permission bits do not stop reading, so the move-aside path would not run.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteBytes(File(), "locked");
    fs::permissions(File(), fs::perms::none);
    EXPECT_TRUE(KeepBadCopy(File()));
    EXPECT_FALSE(fs::exists(File()));
    // The moved file kept its empty mode; restoring owner_read lets the test read the bytes.
    fs::permissions(Bad(), fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(Bad()), "locked");
}

TEST_F(BadCopy, NothingThereMeansNothingKept)
{
    EXPECT_TRUE(KeepBadCopy(File()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Bad())));
}

// What may already lie at the .bad name: an older copy of ours is replaced, anything else is
// left alone and the copy goes to the next name.
struct Obstacle {
    const char* name;
    std::function<void(const fs::path& bad)> make;
    // 0 names plain .bad, 1 the next name.
    int copy; // the .bad name the damaged bytes end up under
    bool needsRoot = false;
};

class BadCopyObstacles : public BadCopy, public testing::WithParamInterface<Obstacle> {};

TEST_P(BadCopyObstacles, TheDamagedBytesAreKeptUnderTheFirstNameThatMayTakeThem)
{
    const Obstacle& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    // The obstacle is built before the damaged file, so KeepBadCopy meets it on its first call.
    c.make(Bad());
    const std::string damaged = "damaged bytes";
    WriteBytes(File(), damaged);

    EXPECT_TRUE(KeepBadCopy(File()));
    // Copy 0 means the older copy at .bad was replaced. Copy 1 means a folder or another user's
    // file kept .bad, and the bytes went to the next name.
    EXPECT_EQ(ReadBytes(BadCopyPath(File(), c.copy)), damaged);
    EXPECT_EQ(ReadBytes(File()), damaged);
    if (c.copy > 0) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(Bad()))) << "what was at .bad is left alone";
    }
    // Once a copy is kept, the file may be replaced.
    EXPECT_TRUE(MayReplace(File()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCopyObstacles,
    testing::Values(Obstacle{"AnOlderCopy", [](const fs::path& bad) { WriteBytes(bad, "older"); }, 0},
                    Obstacle{"AReadOnlyOlderCopy",
                             [](const fs::path& bad) {
                                 WriteBytes(bad, "older");
                                 // An older copy that is read-only is still replaced at copy 0.
                                 fs::permissions(bad, fs::perms::owner_read);
                             },
                             0},
                    Obstacle{"AnEmptyFolder", [](const fs::path& bad) { fs::create_directory(bad); }, 1},
                    Obstacle{"AFolderWithFiles",
                             [](const fs::path& bad) {
                                 fs::create_directory(bad);
                                 WriteBytes(bad / "inside", "the user's");
                             },
                             1},
                    Obstacle{"AFileOfAnotherUser",
                             [](const fs::path& bad) {
                                 WriteBytes(bad, "theirs");
                                 // The file is given to another user, so it is not replaced; only
                                 // root can do this, hence needsRoot.
                                 ASSERT_EQ(::chown(bad.c_str(), 65534, 65534), 0);
                             },
                             1, true}),
    [](const testing::TestParamInfo<Obstacle>& info) { return info.param.name; });

TEST_F(BadCopy, WithNoNameFreeTheDamagedFileIsHeldAndNotReplacedUntilACopyCanBeKept)
{
    // Folders at names 0 to 9 take every name KeepBadCopy tries; the check below shows it never
    // goes on to name 10.
    for (int copy = 0; copy < 10; ++copy)
        fs::create_directory(BadCopyPath(File(), copy));
    const std::string damaged = "damaged bytes";
    WriteBytes(File(), damaged);

    EXPECT_FALSE(KeepBadCopy(File()));
    EXPECT_TRUE(IsHeld(File()));
    EXPECT_FALSE(fs::exists(BadCopyPath(File(), 10)));
    // Clears earlier recorded failures, so FirstFailure below refers to this Open.
    AtomicFileWriter::ForgetFailures();
    {
        AtomicFileWriter writer(File());
        // Open refuses the held file, leaving its damaged bytes, and records the failure with its
        // path.
        EXPECT_FALSE(writer.Open());
    }
    ASSERT_TRUE(AtomicFileWriter::FirstFailure());
    EXPECT_EQ(AtomicFileWriter::FirstFailure()->path, File());
    EXPECT_EQ(ReadBytes(File()), damaged);

    // Room made by hand: the next write keeps the copy first, then replaces the file.
    fs::remove(BadCopyPath(File(), 4));
    // With name 4 freed, Open keeps the copy there first. Commit then replaces the file, which is
    // no longer held.
    AtomicFileWriter writer(File());
    ASSERT_TRUE(writer.Open());
    writer.Write("new");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadBytes(BadCopyPath(File(), 4)), damaged);
    EXPECT_EQ(ReadBytes(File()), "new");
    EXPECT_FALSE(IsHeld(File()));
}

// A small file system of its own, mounted for the test and filled to the brim.
class FullDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // A 64 KiB tmpfs over the test folder. Mount errors are discarded, and a failed mount just
        // skips the test.
        const std::string mount = "mount -t tmpfs -o size=64k tmpfs " + folder_.Path().string() + " 2>/dev/null";
        if (::geteuid() != 0 || std::system(mount.c_str()) != 0)
            GTEST_SKIP() << "mounting a small file system needs root";
        mounted_ = true;
    }
    void TearDown() override
    {
        // A mount left behind would outlive the test's folder.
        if (mounted_ && std::system(("umount " + folder_.Path().string()).c_str()) != 0)
            ADD_FAILURE() << "could not unmount " << folder_.Path();
    }
    fs::path Path(const char* name) const { return folder_.Path() / name; }
    // Writes a file that takes all the room left.
    void Fill() const
    {
        std::FILE* filler = std::fopen(Path("filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'x');
        // Writes and flushes 4096-byte blocks until one fails, which on this small file system
        // means it is full.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }

    // The mount covers this folder. TearDown runs before the members are destroyed, so the unmount
    // comes before the folder's removal.
    TempFolder folder_;
    bool mounted_ = false;
};

TEST_F(FullDisk, ADamagedFileWhoseCopyDoesNotFitIsMovedAsideWhole)
{
    // 20000 bytes of file, then the filler takes all remaining room, so a second copy of those
    // bytes cannot fit.
    const std::string damaged(20000, 'd');
    WriteBytes(Path("config.ini"), damaged);
    Fill();

    // The file is moved rather than copied, so its bytes survive at .bad although no copy fits.
    EXPECT_TRUE(KeepBadCopy(Path("config.ini")));
    EXPECT_EQ(ReadBytes(BadCopyPath(Path("config.ini"))), damaged);
    EXPECT_FALSE(fs::exists(Path("config.ini")));
}

} // namespace
} // namespace tarvik
