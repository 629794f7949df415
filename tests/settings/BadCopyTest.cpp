#include "BadCopy.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class BadCopy : public testing::Test {
protected:
    fs::path File() const { return folder_.path() / "config.ini"; }
    fs::path Bad() const { return folder_.path() / "config.ini.bad"; }
    fs::path Outside() const { return outside_.path() / "elsewhere.ini"; }

    TempFolder folder_;
    TempFolder outside_;
};

TEST_F(BadCopy, AFileIsCopiedByteForByteAndStaysWhereItIs)
{
    const std::string damaged("\xFF\xFE[Set\0\r\n", 9);
    WriteBytes(File(), damaged);
    KeepBadCopy(File());
    EXPECT_EQ(ReadBytes(Bad()), damaged);
    EXPECT_EQ(ReadBytes(File()), damaged);
    EXPECT_EQ(fs::status(Bad()).permissions(), fs::perms(0600));
}

TEST_F(BadCopy, AnOlderCopyIsReplacedAndALinkInItsPlaceIsNotFollowed)
{
    WriteBytes(Outside(), "someone else's");
    fs::create_symlink(Outside(), Bad());
    WriteBytes(File(), "second damage");
    KeepBadCopy(File());
    EXPECT_FALSE(fs::is_symlink(Bad()));
    EXPECT_EQ(ReadBytes(Bad()), "second damage");
    EXPECT_EQ(ReadBytes(Outside()), "someone else's");

    WriteBytes(File(), "third damage");
    KeepBadCopy(File());
    EXPECT_EQ(ReadBytes(Bad()), "third damage");
}

TEST_F(BadCopy, WhatIsNotARegularFileIsMovedAsideSoTheNewFileTakesItsPlace)
{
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
        KeepBadCopy(File());
        EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
        EXPECT_TRUE(c.isKept(Bad()));
        EXPECT_EQ(ReadBytes(Outside()), "outside");
    }
}

TEST_F(BadCopy, AFileThatCannotBeReadIsMovedAside)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteBytes(File(), "locked");
    fs::permissions(File(), fs::perms::none);
    KeepBadCopy(File());
    EXPECT_FALSE(fs::exists(File()));
    fs::permissions(Bad(), fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(Bad()), "locked");
}

TEST_F(BadCopy, NothingThereMeansNothingKept)
{
    KeepBadCopy(File());
    EXPECT_FALSE(fs::exists(fs::symlink_status(Bad())));
}

} // namespace
} // namespace tarvik
