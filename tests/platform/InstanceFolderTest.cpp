/*
 * Tests how FindInstanceFolder picks the folder for per-instance files from a runtime folder, a
 * cache folder and a home folder, given in that order. A parameterised suite feeds it
 * runtime-folder values and expects the runtime folder itself only when it is a private directory.
 * In every other case it expects the fallback home/.cache/tarvik, made with mode 0700. Separate
 * tests cover narrowing an existing cache folder, both choices failing, and a runtime folder owned
 * by another user, which needs root to set up.
 */
#include "platform/linux/InstanceFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// One runtime-folder scenario: its name for the test listing, how to build it under the temporary
// root, and whether it should be chosen.
struct FolderCase {
    const char* name;
    // Prepares what $XDG_RUNTIME_DIR names under `root` and returns its value.
    std::function<std::string(const fs::path& root)> runtime;
    // True only when the runtime value itself must be returned; false expects the fallback under
    // the home folder.
    bool runtimeChosen;
};

class InstanceFolders : public testing::TestWithParam<FolderCase> {
protected:
    test::TempFolder root_;
};

// Creates the folder with any parents, then sets its mode explicitly, so the umask has no say in
// the permissions.
fs::path MakeFolder(const fs::path& path, fs::perms perms)
{
    fs::create_directories(path);
    fs::permissions(path, perms);
    return path;
}

TEST_P(InstanceFolders, OnlyAFolderOfThisUserThatNobodyElseCanEnter)
{
    const FolderCase& c = GetParam();
    const fs::path home = root_.Path() / "home";
    // The cache folder is left empty, so the fallback is built from the home folder as
    // home/.cache/tarvik.
    const std::optional<InstanceFolder> folder = FindInstanceFolder({c.runtime(root_.Path()), "", home.string()});
    ASSERT_TRUE(folder);
    if (c.runtimeChosen) {
        // runtime is called a second time to get the expected path, so every lambda must give the
        // same path when repeated.
        EXPECT_EQ(folder->path, fs::path(c.runtime(root_.Path())));
        EXPECT_FALSE(folder->fallback);
    } else {
        EXPECT_EQ(folder->path, home / ".cache" / "tarvik");
        EXPECT_TRUE(folder->fallback);
        // symlink_status checks the fallback folder itself rather than anything a link leads to,
        // and its mode must be exactly 0700.
        EXPECT_EQ(fs::symlink_status(folder->path).permissions(), fs::perms(0700));
    }
}

// Every value but the first is rejected: unset, relative, missing, open to others (0755), sticky
// and world-writable (01777), a link even to a private folder, and a plain file.
INSTANTIATE_TEST_SUITE_P(
    Runtime, InstanceFolders,
    testing::Values(
        FolderCase{"PrivateRuntimeFolder", [](const fs::path& r) { return MakeFolder(r / "run", fs::perms(0700)).string(); }, true},
        FolderCase{"Unset", [](const fs::path&) { return std::string(); }, false},
        FolderCase{"Relative", [](const fs::path&) { return std::string("run/user"); }, false},
        FolderCase{"Missing", [](const fs::path& r) { return (r / "no-such-folder").string(); }, false},
        FolderCase{"OthersMayEnter", [](const fs::path& r) { return MakeFolder(r / "run", fs::perms(0755)).string(); }, false},
        FolderCase{"SharedTemporaryFolder", [](const fs::path& r) { return MakeFolder(r / "tmp", fs::perms(01777)).string(); }, false},
        FolderCase{"ALinkToAPrivateFolder",
                   [](const fs::path& r) {
                       MakeFolder(r / "real", fs::perms(0700));
                       // The lambda runs twice per test, so the link is made only if nothing, not
                       // even a dangling link, is at that path yet.
                       if (!fs::exists(fs::symlink_status(r / "link")))
                           fs::create_symlink(r / "real", r / "link");
                       return (r / "link").string();
                   },
                   false},
        FolderCase{"AFile",
                   [](const fs::path& r) {
                       // Makes sure the root exists before creating the file inside it, which is
                       // then offered as the runtime folder.
                       fs::create_directories(r);
                       std::FILE* file = std::fopen((r / "file").c_str(), "w");
                       if (file)
                           std::fclose(file);
                       return (r / "file").string();
                   },
                   false}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(InstanceFolder, TheCacheFolderOfOurOwnIsTightenedWhenItWasLeftOpen)
{
    test::TempFolder root;
    // An existing tarvik folder under the cache folder, left at 0755, must be reused and narrowed
    // to 0700.
    const fs::path own = MakeFolder(root.Path() / "cache" / "tarvik", fs::perms(0755));
    const std::optional<InstanceFolder> folder = FindInstanceFolder({"", (root.Path() / "cache").string(), ""});
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->path, own);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms(0700));
}

TEST(InstanceFolder, NeitherFolderMeansNone)
{
    test::TempFolder root;
    // The cache folder's own folder cannot be made below a file.
    std::FILE* file = std::fopen((root.Path() / "cache").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // /tmp is rejected like the shared temporary folder case, and the cache fallback cannot be
    // created, so nothing is returned.
    EXPECT_FALSE(FindInstanceFolder({"/tmp", (root.Path() / "cache").string(), ""}));
    // A relative home folder gives no fallback either, with no runtime or cache folder to try.
    EXPECT_FALSE(FindInstanceFolder({"", "", "relative-home"}));
}

TEST(InstanceFolder, AFolderOfAnotherUserIsNotTaken)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    test::TempFolder root;
    const fs::path theirs = MakeFolder(root.Path() / "run", fs::perms(0700));
    // Hands the folder to uid and gid 65534, making it private but not ours, so it must be passed
    // over for the cache fallback.
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    const std::optional<InstanceFolder> folder =
        FindInstanceFolder({theirs.string(), (root.Path() / "cache").string(), ""});
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->fallback);
}

} // namespace
} // namespace tarvik
